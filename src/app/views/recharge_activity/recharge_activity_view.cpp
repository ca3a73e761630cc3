/*
 * Turns the open rows of the recharge table into tabs and builds a page when its tab is first
 * shown. The tab strip reports a choice by index, and that index picks both the row and the page.
 * The content panel owns the pages; the map only points to them.
 */
#include "app/views/recharge_activity/recharge_activity_view.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/views/component/tab_strip.h"
#include "app/views/recharge_activity/activity_recharge_content.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace ondavel {

RechargeActivity::RechargeActivity() : ViewBase(UI_FILE) {}

RechargeActivity::~RechargeActivity() = default;

void RechargeActivity::onCreate() {
    updateLayoutSize();
    enableMask(true);
    Node& tab = needChild(needUIChild("pnlRechargeActivity"), "tabItem");
    _content = &needUIChild("pnlContent");
    needUIChild<Button>("btnClose").onClick([] { viewMgr().close(RECHARGE_ACTIVITY); });

    const ActivityModel& model = ctrls().get<ActivityCtrl>().getModel();
    std::vector<std::string> titles;
    for (const RechargeActivityConfig& row : _C<RechargeActivityConfig>().rows()) {
        // A row's id is also the activity id whose window it follows.
        if (!model.isOpen(row.id)) continue;
        // Rows and titles grow together, so a tab's index is also its row's: if only the second
        // row is open, it becomes tab 0.
        _rows.push_back(row);
        titles.push_back(row.title);
    }
    _tabs = std::make_unique<TabStrip>([this](size_t index) { showPage(index); });
    _tabs->fill(tab, "txtName", TAB_GAP, titles);
    if (!_rows.empty()) {
        _tabs->setCurrent(0);
        showPage(0);
    }
    // Both states are requested whichever tab is open, so a page built later may find its own
    // already in the model.
    ctrls().get<ActivityCtrl>().getDailyRechargeInfo();
    ctrls().get<ActivityCtrl>().getRoundRechargeInfo();
}

void RechargeActivity::selectTab(size_t index) {
    _tabs->select(index);
}

ActivityRechargeContent* RechargeActivity::page(size_t index) const {
    auto it = _pages.find(index);
    return it == _pages.end() ? nullptr : it->second;
}

void RechargeActivity::showPage(size_t index) {
    // The current tab takes no touches; the others take them again.
    for (size_t i = 0; i < _tabs->size(); ++i) _tabs->item(i)->setTouchEnabled(i != index);
    for (auto& [at, page] : _pages) page->setVisible(at == index);
    if (_pages.count(index) > 0) return;
    auto page = std::make_unique<ActivityRechargeContent>();
    // The page needs its lines and cards from onCreate before initContent can fill them.
    page->onCreate();
    ActivityRechargeContent& added = _content->add(std::move(page));
    _pages[index] = &added;
    added.initContent(_rows[index]);
}

}  // namespace ondavel
