/*
 * Runs the wish window from its config tables, the shared models and a light board. Opening it
 * binds the widgets first, since the later steps use those pointers, then fills the cells and
 * featured panels, hooks up the events and asks for the pool. A wish goes out through the
 * controller; the model's success event brings the drawn cells back to the board, and the end of
 * the run asks for the pool again, whose event rewrites the counts. The card count follows the
 * role model, and a repeating timer keeps the activity's dates current until the window exits.
 */
#include "app/views/wishwell/wishwell_view.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/wishwell_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/login/login_const.h"
#include "app/views/component/alert_params.h"
#include "app/views/component/rule_view_name.h"
#include "app/views/component/running_light_board.h"
#include "app/views/setting/setting_view_name.h"
#include "app/views/wishwell/my_wishwell_view_name.h"
#include "config/rule_config.h"
#include "config/wish_well_config.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr const char* RULE_KEY = "wish_well";

// Looked up at every use, so the callbacks below can reach the controller without capturing
// anything.
WishwellCtrl& ctrl() {
    return ctrls().get<WishwellCtrl>();
}

void setButtonText(Button& button, const std::string& text) {
    ViewBase::needChild<Text>(button, "txtBtn").setText(text);
}

// Shows a picture under "icon/" with its longer side `side`.
void setIcon(ImageView& image, const std::string& icon, float side) {
    image.setImage("icon/" + icon + ".png");
    // Measured only once the new picture is set. With `side` 65, a picture of 130 by 100 gets the
    // scale 0.5 and shows as 65 by 50; one without a size keeps its scale, which avoids a division
    // by zero.
    const Size natural = image.size();
    const float longer = std::max(natural.width, natural.height);
    if (longer > 0) image.setScale(side / longer);
}

// Only ever shrinks: at width 74 a text 148 wide gets the scale 0.5, while one 60 wide stays at 1.
// The reset comes first so that an earlier shrink does not linger on a text that now fits.
void fitWidth(Text& text, float width) {
    text.setScale(1);
    const float natural = text.size().width;
    if (natural > width) text.setScale(width / natural);
}

}  // namespace

WishwellView::WishwellView(NoParams) : ViewBase(UI_FILE) {}

WishwellView::~WishwellView() = default;

void WishwellView::onCreate() {
    updateLayoutSize();
    _close = &needUIChild<Button>("btnClose");
    _open1 = &needUIChild<Button>("btnOpen1");
    _open2 = &needUIChild<Button>("btnOpen2");
    _myAwards = &needUIChild<Button>("btnMyAwards");
    _leftAwards = &needUIChild<Text>("txtLeftAwards");
    _myCard = &needUIChild<Text>("txtMyCard");
    _time = &needUIChild<Text>("txtTime");
    auto& rule = needUIChild<Button>("btnRule");

    // The board copies the four button pointers into its lock list here, so they must be bound by
    // now.
    fillCells();
    fillFeatured();
    setTexts();
    _close->onClick([this] { viewMgr().close(*this); });
    _open1->onClick([] { ctrl().makeWish(1); });
    _open2->onClick([this] { wishTen(); });
    _myAwards->onClick([] { viewMgr().show(MY_WISHWELL); });
    rule.onClick([] {
        // Without a row for the key the rules window still opens, with default parameters.
        const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
        viewMgr().show(RULE_VIEW, row ? RuleViewParams{.title = row->name, .content = row->content} : RuleViewParams{});
    });

    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    // Shown once by hand, as the event only reports later changes.
    showCards();
    addModelEvent(role, RoleModel::EVENT_UPDATE_TREASURE, [this] { showCards(); });

    WishwellModel& model = ctrl().getModel();
    setModel(&model);
    addModelEvent(WishwellModel::EVENT_GET_INFO, [this] { showInfo(); });
    addModelEvent(WishwellModel::EVENT_WISH_SUC, [this](const std::vector<int>& cells) { onWishSuc(cells); });

    // Asked for after the handlers are registered, so that the reply finds them in place.
    ctrl().getInfo();
    _tick = engine().scheduler().every(lifetime(), TICK, [this] { showTime(); });
}

// Cell k ties together row k of the table, place k on the board and the node pnlItem_k, so the ids
// must run from 1 to CELLS without a gap.
void WishwellView::fillCells() {
    Node& ring = needUIChild<Node>("pnlRing");
    auto& board = add<RunningLightBoard>(
        RunningLightBoard::Params{.cells = &ring,
                                  .cellCount = CELLS,
                                  .baseTime = BASE_TIME,
                                  .laps = LAPS,
                                  .keepWinnersLit = true,
                                  .locked = {_close, _open1, _open2, _myAwards},
                                  // The wish's reply carries no pool counts: they are asked for once the prize shows.
                                  .finished = [](const std::vector<int>&) { ctrl().getInfo(); },
                                  .showAwards = true});
    _board = &board;
    const auto table = _C<WishWellConfig>();
    for (int k = 1; k <= CELLS; ++k) {
        const WishWellConfig* row = table.find(k);
        require(row != nullptr, fmt::format("wish_well_config: the well's cell {} has no row", k));
        _board->setCell(k, row->icon, row->content, NAME_FONT_SIZE, NAME_COLOR);
        Node& cell = needChild<Node>(ring, fmt::format("pnlItem_{}", k));
        // Fitted after setCell, because the width depends on the text and font size given there.
        fitWidth(needChild<Text>(cell, "txtName"), NAME_WIDTH);
    }
}

// A row's `display` is the number of its panel: a row with 3 lands in _featured[2], and one
// outside 1 to FEATURED is not featured. If two rows claim a panel, the later one wins. An
// unclaimed panel keeps 0, and a panel whose row is not found is hidden.
void WishwellView::fillFeatured() {
    const auto table = _C<WishWellConfig>();
    for (const WishWellConfig& row : table.rows())
        if (row.display >= 1 && row.display <= FEATURED) _featured[static_cast<size_t>(row.display - 1)] = row.id;
    for (int k = 1; k <= FEATURED; ++k) {
        Node& panel = needUIChild<Node>(fmt::format("pnlAward_{}", k));
        const WishWellConfig* row = table.find(featuredRow(k));
        if (!row) {
            panel.setVisible(false);
            continue;
        }
        auto& name = needChild<Text>(panel, "txtName");
        name.setText(row->content);
        fitWidth(name, NAME_WIDTH);
        setIcon(needChild<ImageView>(panel, "imgIcon"), row->icon, ICON_SIDE);
    }
}

void WishwellView::setTexts() {
    needUIChild<Text>("txtMyCardTitle").setText(_T("LOTTERY_CARD_TITLE"));
    needUIChild<Text>("txtTimeTitle").setText(_T("LOTTERY_TIME_TITLE"));
    // The numbers in both captions must match the counts that the buttons send, 1 and 10.
    setButtonText(*_open1, fmt::sprintf(_T("WISHWELL_BTN_1"), 1));
    setButtonText(*_open2, fmt::sprintf(_T("WISHWELL_BTN_1"), 10));
    setButtonText(*_myAwards, _T("TXT_MY_REWARD"));
}

// False as well before onCreate has built the board.
bool WishwellView::running() const {
    return _board && _board->running();
}

// A bound phone sends the wish at once. Otherwise the confirm button only opens the binding page,
// so the player has to press for ten again afterwards.
void WishwellView::wishTen() {
    if (ctrls().get<RoleCtrl>().getModel().isBindPhone()) return ctrl().makeWish(10);
    AlertParams alert{.type = AlertViewType::CONFIRM,
                      .title = _T("CUSTOMER_ANNC_TITLE"),
                      .content = _T("FUND_JOIN_BIND_PHONE"),
                      .name = BIND_ALERT};
    alert.buttons.push_back({.handler = [] {
        viewMgr().show(SETTING_VIEW,
                       {.index = SettingConst::Tab::BIND_PHONE, .bindSource = LoginConst::Funnel::WISHWELL_BIND});
    }});
    viewMgr().alert(std::move(alert));
}

// Leaves the counts alone; the board's `finished` callback requests them when the run ends.
void WishwellView::onWishSuc(const std::vector<int>& cells) {
    _board->start(cells);
}

void WishwellView::showInfo() {
    const WishwellInfo* info = ctrl().getModel().getInfo();
    // With no pool info in the model yet, the texts stay as they are.
    if (!info) return;
    _leftAwards->setText(fmt::sprintf(_T("WISHWELL_LEFT_AWARDS_NUM"), info->leftAwardNum, info->maxAwardNum));
    for (int k = 1; k <= FEATURED; ++k) {
        const int row = featuredRow(k);
        // Entries are matched by config row id, not by position: a panel featuring row 12 takes
        // the count of the entry with id 12.
        const auto entry = std::find_if(info->displayInfo.begin(), info->displayInfo.end(),
                                        [row](const WishwellInfo::Display& each) { return each.id == row; });
        // The test for 0 keeps an entry with id 0 from matching an unclaimed panel. A panel
        // without an entry keeps its last count.
        if (row == 0 || entry == info->displayInfo.end()) continue;
        Node& panel = needUIChild<Node>(fmt::format("pnlAward_{}", k));
        needChild<Text>(panel, "txtNum").setText(fmt::sprintf(_T("WISHWELL_LEFT_AWARD_NUM"), entry->num));
    }
}

void WishwellView::showTime() {
    const ActivityModel& activity = ctrls().get<ActivityCtrl>().getModel();
    // A missing window and one with no time left both read as timed out; the timer repeats the
    // check, so the text switches while the view is open.
    const ActivityTimeInfo* window = activity.getTimeInfoById(ActivityConst::ActivityIds::WISHWELL);
    _time->setText(window && window->leftTime > 0 ? activity.formatYNTime(window->sTime, window->eTime)
                                                  : _T("WISHWELL_TIME_OUT"));
}

void WishwellView::showCards() {
    _myCard->setText(std::to_string(ctrls().get<RoleCtrl>().getModel().getTreasure()));
}

void WishwellView::onExit() {
    ViewBase::onExit();
    // 0 stands for no timer, so clearing the id keeps a second exit from cancelling again.
    if (_tick) engine().scheduler().cancel(_tick);
    _tick = 0;
}

}  // namespace ondavel
