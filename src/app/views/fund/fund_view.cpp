#include "app/views/fund/fund_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/views/fund/fund_contact_view.h"
#include "app/views/fund/fund_latest_view.h"
#include "app/views/fund/fund_records_view.h"
#include "app/views/fund/fund_shop_view.h"
#include "app/views/fund/fund_widgets.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

constexpr const char* TAB_KEYS[] = {"FUND_TAB_SHOP", "FUND_TAB_LATEST", "FUND_TAB_RECORD", "FUND_TAB_CONTACT"};

template <class View>
ViewBase* make(Node& panel) {
    auto view = std::make_unique<View>();
    view->onCreate();
    // A content layout is centred on its view, the view on its panel.
    view->setPosition(panel.size().width / 2, panel.size().height / 2);
    return &panel.add(std::move(view));
}

}  // namespace

FundView::FundView(NoParams /*params*/)
    : PopupView({.size = SIZE, .title = _T("FUND_TITLE"), .isBlankClose = true}, UI_FILE) {}

FundView::~FundView() = default;

void FundView::onCreate() {
    PopupView::onCreate();
    _tabs = std::make_unique<TabStrip>([this](size_t index) { switchTab(index); });
    for (size_t i = 0; i < TABS; ++i) {
        auto& tab = needUIChild<Widget>(fmt::format("tabItem{}", i + 1));
        fundWidgets::setText(tab, "txtTab", _T(TAB_KEYS[i]));
        _tabs->add(tab);
        _panels[i] = &needUIChild(fmt::format("pnlContent{}", i + 1));
    }
    FundModel& model = ctrls().get<FundCtrl>().getModel();
    setModel(&model);
    addModelEvent(FundModel::EVENT_JUMP_TO_CONTACT, [this] { selectTab(CONTACT); });
    _tabs->setCurrent(SHOP);
    switchTab(SHOP);
}

void FundView::selectTab(Tab tab) {
    _tabs->select(tab);
}

FundView::Tab FundView::currentTab() const {
    return static_cast<Tab>(_tabs->current().value_or(SHOP));
}

FundShopView* FundView::shopView() const {
    return dynamic_cast<FundShopView*>(_contents[SHOP]);
}

FundLatestView* FundView::latestView() const {
    return dynamic_cast<FundLatestView*>(_contents[LATEST]);
}

FundRecordsView* FundView::recordsView() const {
    return dynamic_cast<FundRecordsView*>(_contents[RECORD]);
}

FundContactView* FundView::contactView() const {
    return dynamic_cast<FundContactView*>(_contents[CONTACT]);
}

ViewBase* FundView::makeContent(Tab tab) {
    switch (tab) {
        case SHOP: return make<FundShopView>(*_panels[SHOP]);
        case LATEST: return make<FundLatestView>(*_panels[LATEST]);
        case RECORD: return make<FundRecordsView>(*_panels[RECORD]);
        // The form asks for the saved contact as it is made.
        case CONTACT: return make<FundContactView>(*_panels[CONTACT]);
    }
    return nullptr;
}

void FundView::switchTab(size_t index) {
    if (index >= TABS) return;
    const auto tab = static_cast<Tab>(index);
    for (Node* panel : _panels) panel->setVisible(false);
    _panels[tab]->setVisible(true);
    const bool first = _contents[tab] == nullptr;
    if (first) _contents[tab] = makeContent(tab);
    switch (tab) {
        case SHOP:
            if (!first) shopView()->reset();
            shopView()->getShopData();
            break;
        case LATEST:
            if (!first) latestView()->reset();
            latestView()->getRecords();
            break;
        case RECORD:
            // Its list is asked with sub-tab 1 chosen, after any visit.
            recordsView()->getRecords();
            break;
        case CONTACT: break;
    }
}

}  // namespace ondavel
