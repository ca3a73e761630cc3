/*
 * Shows one prize and lets the player choose how many entries to buy. updateDetail() takes the
 * record shared with the grid and sets the selector; the plus, minus, select-all and typing
 * handlers change the selector and then call redraw(), which derives the remaining count, the
 * second bar and the number from it. buy() sends the choice to FundCtrl, and a success returns
 * through FundShopView, which raises the shared count and calls joinSuc(). onCreate() has to run
 * before updateDetail(), since it sets the widget pointers used there.
 */
#include "app/views/fund/fund_shop_detail.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/component/alert_params.h"
#include "app/views/component/loading_bar.h"
#include "app/views/component/widget_factory.h"
#include "app/views/fund/fund_prize_picture.h"
#include "app/views/fund/fund_widgets.h"
#include "app/views/view_mgr.h"
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr const char* BAR_JOIN = "common/loading_bar_2.png";
constexpr const char* BAR_READY = "common/loading_bar_3.png";
// The bar pictures' centre, which stretches.
constexpr Rect BAR_CAP_INSETS{12, 9, 288, 2};
// Beyond any round; keeps the rounding of a typed number defined.
constexpr double TYPED_LIMIT = 1e12;

// The typed text as a whole number of entries: rounded, without its sign; what is no number reads as 0.
int64_t typedCount(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod leaves end at the start when it read nothing, and an overflow such as 1e999 gives
    // infinity; both become 0. A trailing part is ignored, so 12abc reads as 12, and 2.5 rounds to
    // 3.
    if (end == text.c_str() || !std::isfinite(value)) return 0;
    return std::llround(std::min(std::abs(value), TYPED_LIMIT));
}

void label(Button& button, const char* key) {
    fundWidgets::setText(button, "txtBtn", _T(key));
}

}  // namespace

FundShopDetail::FundShopDetail(std::function<void()> onBack) : ViewBase(UI_FILE), _onBack(std::move(onBack)) {
    setName(NODE_NAME);
}

FundShopDetail::~FundShopDetail() = default;

void FundShopDetail::onCreate() {
    _picture = std::make_unique<FundPrizePicture>(needUIChild<ImageView>("imgItem"), needUIChild("imgLoading"));
    fundWidgets::spin(needUIChild("imgLoading"));

    Node& buyPanel = needUIChild("pnlBuy");
    Node& barBg = needChild(buyPanel, "imgBarBg");
    auto makeBar = [&](const char* name, const char* image) -> LoadingBar& {
        auto& bar = buyPanel.add(std::make_unique<LoadingBar>(
            LoadingBarParams{.image = image, .imageCapInsets = BAR_CAP_INSETS, .size = BAR_SIZE}));
        bar.setName(name);
        bar.setPosition(barBg.position());
        return bar;
    };
    // Added first, so that the joined bar lies over it: at 40 of 100 taken with 10 selected, this
    // bar reaches 50 percent and shows only between 40 and 50.
    _barReadyJoin = &makeBar("barReadyJoin", BAR_READY);
    _barJoin = &makeBar("barJoin", BAR_JOIN);

    Node& numPanel = needUIChild("pnlNum");
    _num = &needChild<Text>(numPanel, "txtNum");
    auto edit = WidgetFactory::newEditBox(
        {.size = EDIT_SIZE, .inputMode = InputMode::numeric, .handler = [this](EditBoxEvent event) { typed(event); }});
    edit->setName("editNum");
    // The edit box lies on the number itself; typed() hides and shows the label so that the two
    // texts do not overlap.
    edit->setPosition(_num->position());
    edit->setAnchor({0.5F, 0.5F});
    _edit = &numPanel.add(std::move(edit));

    auto& back = needUIChild<Button>("btnBack");
    auto& record = needUIChild<Button>("btnRecord");
    auto& formula = needUIChild<Button>("btnFormula");
    auto& selectAllButton = needUIChild<Button>("btnSelectAll");
    auto& buyButton = needUIChild<Button>("btnBuy");
    label(record, "FUND_DETAIL_RECORD");
    label(formula, "FUND_DETAIL_FORMULA");
    label(selectAllButton, "FUND_DETAIL_SELECTALL");
    label(buyButton, "FUND_DETAIL_BUY");
    back.onClick([this] {
        if (_onBack) _onBack();
    });
    record.onClick([this] {
        if (_data) ctrls().get<FundCtrl>().getHistoryRounds(_data->itemId);
    });
    formula.onClick([] { ctrls().get<FundCtrl>().getModel().setCalDetail(std::nullopt); });
    needUIChild<Button>("btnAdd").onClick([this] { add(); });
    needUIChild<Button>("btnReduce").onClick([this] { reduce(); });
    selectAllButton.onClick([this] { selectAll(); });
    buyButton.onClick([this] { buy(); });

    addModelEvent(ctrls().get<FundCtrl>().getModel(), FundModel::EVENT_DOWNLOAD_IMAGE,
                  [this](const PrizeImageRef& image) {
                      if (_data && image.itemId == _data->itemId) _picture->arrived(_data->md5);
                  });
}

void FundShopDetail::updateDetail(std::shared_ptr<FundItem> data) {
    if (!data) return;
    _data = std::move(data);
    // Set after _data, which freeEntries() reads. A full round starts at 0, any other at 1.
    _selector = freeEntries() > 0 ? 1 : 0;
    fundWidgets::setText(*getUINode(), "txtName", _data->title);
    fundWidgets::setText(*getUINode(), "txtRound", fundWidgets::withNumber("FUND_ROUND", _data->round));
    fundWidgets::setText(*getUINode(), "txtMaxNum", fundWidgets::withNumber("FUND_MAX_JOIN", _data->maxJoinNum));
    _barJoin->setPercent(static_cast<float>(fundWidgets::percent(_data->count, _data->maxJoinNum)));
    redraw();
    _picture->load(_data->md5);
}

void FundShopDetail::joinSuc() {
    if (!_data) return;
    _barJoin->setPercent(static_cast<float>(fundWidgets::percent(_data->count, _data->maxJoinNum)));
    // FundShopView comes here after raising the count, and only when the joined round is not yet
    // full; a filled one goes through a new list instead.
    _selector = 1;
    redraw();
}

int64_t FundShopDetail::freeEntries() const {
    return _data ? _data->maxJoinNum - _data->count : 0;
}

void FundShopDetail::redraw() {
    if (!_data) return;
    const int64_t free = freeEntries();
    // The entries now selected are taken off beforehand: 100 in all, 40 taken and 10 selected show
    // 50 as remaining.
    fundWidgets::setText(*getUINode(), "txtRemainNum", fundWidgets::withNumber("FUND_REMAIN_JOIN", free - _selector));
    _barReadyJoin->setPercent(static_cast<float>(fundWidgets::percent(_data->count + _selector, _data->maxJoinNum)));
    _num->setText(std::to_string(_selector));
}

void FundShopDetail::add() {
    if (_selector < freeEntries()) ++_selector;
    redraw();
}

// Stops at 1 while entries are free, and from 0, as after typing 0, goes up to 1. In a full round
// the 0 stays.
void FundShopDetail::reduce() {
    if (_selector > 1)
        --_selector;
    else if (freeEntries() > 0)
        _selector = 1;
    redraw();
}

void FundShopDetail::selectAll() {
    if (!_data) return;
    const int64_t free = freeEntries();
    // A balance equal to the free entries is enough. With 60 free and 80 cards the selector
    // becomes 60; with 60 free and 50 cards the alert opens, and confirming it sets 50.
    if (free <= ctrls().get<RoleCtrl>().getModel().getTreasure()) {
        _selector = free;
        redraw();
        return;
    }
    // The alert may still be open when this view is gone, so its handler holds a Ref and tests it
    // before use. It reads the balance at the touch, not when the alert opens.
    Ref<FundShopDetail> self(this);
    viewMgr().alert({.size = ALERT_SIZE,
                     .type = AlertViewType::CONFIRM,
                     .title = _T("FUND_TITLE"),
                     .content = _T("FUND_JOIN_NOT_ENOUGH_ALERT"),
                     .buttons = {{.handler =
                                      [self] {
                                          FundShopDetail* detail = self.get();
                                          if (!detail) return;
                                          detail->_selector = ctrls().get<RoleCtrl>().getModel().getTreasure();
                                          detail->redraw();
                                      }},
                                 {}}});
}

void FundShopDetail::typed(EditBoxEvent event) {
    switch (event) {
        case EditBoxEvent::began:
        case EditBoxEvent::changed: _num->setVisible(false); break;
        case EditBoxEvent::ended: {
            // Read before the box is cleared. With 60 free, 500 becomes 60; text that is no number
            // becomes 0, which buy() answers with a tip.
            const int64_t count = typedCount(_edit->text());
            _edit->setText("");
            _selector = std::min(count, freeEntries());
            // The cleared box shows nothing: the number is the selector's again.
            _num->setVisible(true);
            redraw();
            break;
        }
        case EditBoxEvent::returned: _num->setVisible(true); break;
    }
}

void FundShopDetail::buy() {
    if (!_data) return;
    const int64_t free = freeEntries();
    // The free entries are part of this test so that a full round, whose selector is 0, gets the
    // tip that it is full and not the one that no number was chosen.
    if (_selector <= 0 && free > 0) {
        viewMgr().showTip({.text = _T("FUND_JOIN_NO_BUY_NUM")});
        return;
    }
    if (free <= 0) {
        viewMgr().showTip({.text = _T("FUND_JOIN_FULL")});
        return;
    }
    // Nothing changes on screen yet: the count, the bars and the selector wait for the success
    // event.
    ctrls().get<FundCtrl>().join({.itemId = static_cast<int32_t>(_data->itemId),
                                  .round = static_cast<int32_t>(_data->round),
                                  .joinNum = static_cast<int32_t>(_selector)});
}

}  // namespace ondavel
