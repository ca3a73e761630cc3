/*
 * Shows the lottery board: prize cells, two record lists, the pool, the player's cards and the
 * time left. Opening a prize goes to the controller, and the model's events bring the result back;
 * the light then runs over the cells and finishRun shows the prizes. Meanwhile _locked holds off
 * further draws and closing by touch, and _pendingOwn keeps the new wins out of the player's list,
 * so the result is not given away early.
 */
#include "app/views/lottery/lottery_view.h"

#include <algorithm>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/lottery_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/views/component/rule_view_name.h"
#include "app/views/lottery/lottery_light.h"
#include "app/views/lottery/lottery_prize_view_name.h"
#include "app/views/lottery/lottery_rank_view_name.h"
#include "config/lottery_config.h"
#include "config/rule_config.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr const char* RULE_KEY = "hunt_1";

LotteryModel& model() {
    return ctrls().get<LotteryCtrl>().getModel();
}

Text& buttonText(Button& button) {
    return ViewBase::needChild<Text>(button, "txtBtn");
}

std::unique_ptr<HTMLLabel> recordLabel(const WinRecord& record, float width) {
    auto label = std::make_unique<HTMLLabel>(
        HTMLLabelParams{.textWidth = width, .fontSize = LotteryView::RECORD_FONT_SIZE, .color = colors::white});
    // Names come from other players and prize names from outside: both are shown as written.
    label->setString(fmt::sprintf(_T("LOTTERY_RECORD_LABEL"), HTMLLabel::escape(record.nickname),
                                  HTMLLabel::escape(record.goodsName)));
    return label;
}

}  // namespace

LotteryView::LotteryView(LotteryViewParams /*params*/) : ViewBase(UI_FILE) {}

LotteryView::~LotteryView() = default;

// The order matters: the controls are checked before anything uses them, the cells and the light
// are ready before a result can arrive, and the server is asked only at the end.
void LotteryView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    mask().onClick([this] { closeByTouch(); });
    _chkAll = getUIChild<CheckBox>("chkAllRecords");
    _chkMine = getUIChild<CheckBox>("chkMyRecords");
    _records = getUIChild<ListView>("listRecord");
    _open1 = getUIChild<Button>("btnOpen1");
    _open2 = getUIChild<Button>("btnOpen2");
    _awardGold = getUIChild<Text>("txtAwardGold");
    _cardNum = getUIChild<Text>("txtCardNum");
    _leftTime = getUIChild<Text>("txtLeftTime");
    auto* rank = getUIChild<Button>("btnRank");
    auto* myAwards = getUIChild<Button>("btnMyAwards");
    auto* rule = getUIChild<Button>("btnRule");
    require(_chkAll && _chkMine && _records && _open1 && _open2 && _awardGold && _cardNum && _leftTime && rank &&
                myAwards && rule,
            "LotteryView: the layout lacks a control of the treasure-hunt board");

    fillCells();
    // Looks up the rank and awards buttons again and uses them unchecked, so it must stay after
    // the check above.
    setTexts();
    _chkAll->onSelect([this](bool) { chooseTab(ALL); });
    _chkMine->onSelect([this](bool) { chooseTab(MINE); });
    _chkAll->setSelected(true);
    _chkMine->setSelected(false);
    _open1->onClick([] { ctrls().get<LotteryCtrl>().open(1); });
    _open2->onClick([] { ctrls().get<LotteryCtrl>().open(10); });
    rank->onClick([] { viewMgr().show(LOTTERY_RANK); });
    myAwards->onClick([] {
        // Looked up at each press, so the button starts to work as soon as the window is
        // registered; until then it shows a tip.
        if (app().views().contains(LOTTERY_PRIZE.name))
            viewMgr().show(LOTTERY_PRIZE);
        else
            viewMgr().showTip({.text = _T("FUNC_NOT_OPEN")});
    });
    rule->onClick([] {
        const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
        // With no rule row the window still opens, with empty parameters.
        viewMgr().show(RULE_VIEW, row ? RuleViewParams{.title = row->name, .content = row->content} : RuleViewParams{});
    });

    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    // Shown once by hand, because the event reports only later changes.
    showCards();
    addModelEvent(role, RoleModel::EVENT_UPDATE_TREASURE, [this] { showCards(); });

    LotteryModel& lottery = model();
    // The listeners below name no model, so the lottery model has to be set first; the role
    // model's listener above names its own.
    setModel(&lottery);
    addModelEvent(LotteryModel::EVENT_GET_LOTTERY_INFO, [this] {
        if (const LotteryInfo* info = model().getInfo()) _awardGold->setText(std::to_string(info->totalAward));
        rebuildRecords();
    });
    addModelEvent(LotteryModel::EVENT_LOTTERY_RECORDS, [this](const LotteryRecords& records) { addRecords(records); });
    addModelEvent(LotteryModel::EVENT_LOTTERY_SUC, [this](const LotteryResult& result) { onLotterySuc(result); });

    _tick = engine().scheduler().every(lifetime(), TICK, [this] { showTime(); });
    // Asked after the listeners are added, so that an answer given within the call is not missed.
    ctrls().get<LotteryCtrl>().getInfo();
}

// Ties four things to one number k: the layout's cell, the config row, the prize number the server
// sends and the highlight's place. A missing node or row is reported with its number.
void LotteryView::fillCells() {
    const auto table = _C<LotteryConfig>();
    std::vector<Node*> highlights;
    for (int k = 1; k <= CELLS; ++k) {
        Node* cell = getUIChild(fmt::format("pnlItem_{}", k));
        auto* select = findChild<Widget>(cell, "imgSelect");
        auto* icon = findChild<ImageView>(cell, "imgIcon");
        auto* name = findChild<Text>(cell, "txtName");
        require(cell && select && icon && name,
                fmt::format("LotteryView: the layout lacks cell {} or a part of it", k));
        const LotteryConfig* row = table.find(k);
        require(row != nullptr, fmt::format("lottery_config: the board's cell {} has no row", k));
        select->setVisible(false);
        icon->setImage("icon/" + row->icon + ".png");
        const Size natural = icon->size();
        const float longer = std::max(natural.width, natural.height);
        // Fits the longer side to ICON_SIZE and keeps the proportions: a 200 by 100 icon is scaled
        // by ICON_SIZE / 200, so it is half as high as wide. An image without size is left alone,
        // which avoids a division by zero.
        if (longer > 0) icon->setScale(ICON_SIZE / longer);
        name->setFontSize(NAME_FONT_SIZE);
        name->setText(row->content);
        // A long name is drawn smaller rather than over the next cell.
        const float width = name->size().width;
        if (width > NAME_WIDTH) name->setScale(NAME_WIDTH / width);
        // Pushed in the order of k, so that highlights[k - 1] belongs to cell k, as the light
        // expects.
        highlights.push_back(select);
    }
    _light = std::make_unique<LotteryLight>(std::move(highlights),
                                            LotteryLight::Params{.baseTime = BASE_TIME, .laps = LAPS, .keepLit = true});
}

void LotteryView::setTexts() {
    const std::pair<const char*, const char*> fixed[] = {
        {"txtTimeTitle", "LOTTERY_TIME_TITLE"}, {"txtMyCardTitle", "LOTTERY_CARD_TITLE"}, {"txtTip", "LOTTERY_TIP"}};
    for (const auto& [name, key] : fixed)
        if (auto* text = getUIChild<Text>(name)) text->setText(_T(key));
    buttonText(*_open1).setText(fmt::sprintf(_T("LOTTERY_BTN_1"), 1));
    buttonText(*_open2).setText(fmt::sprintf(_T("LOTTERY_BTN_1"), 10));
    buttonText(*getUIChild<Button>("btnRank")).setText(_T("LOTTERY_BTN_2"));
    buttonText(*getUIChild<Button>("btnMyAwards")).setText(_T("LOTTERY_MY_AWARD"));
    const std::pair<CheckBox*, const char*> tabs[] = {{_chkAll, "LOTTERY_BTN_3"}, {_chkMine, "LOTTERY_BTN_4"}};
    for (const auto& [tab, key] : tabs)
        if (auto* text = findChild<Text>(tab, "txtChk")) text->setText(_T(key));
}

bool LotteryView::running() const {
    return _light && _light->running();
}

void LotteryView::chooseTab(Tab tab) {
    // Both ticks are set even when the tab does not change: a touch on the chosen tab could
    // otherwise leave neither box ticked.
    _chkAll->setSelected(tab == ALL);
    _chkMine->setSelected(tab == MINE);
    if (tab == _current) return;
    _current = tab;
    rebuildRecords();
}

void LotteryView::rebuildRecords() {
    _records->removeAllItems();
    const LotteryInfo* info = model().getInfo();
    if (!info) return;
    const auto& list = _current == ALL ? info->sysRecords : info->selfRecords;
    // The wins of a run still under way are in the model already; they join the list when the run ends.
    const size_t skip = _current == MINE ? std::min(_pendingOwn, list.size()) : 0;
    for (size_t i = skip; i < list.size(); ++i) _records->pushBackItem(recordLabel(list[i], RECORD_WIDTH));
    _records->jumpToTop();
}

void LotteryView::addRecords(const LotteryRecords& records) {
    // The player's wins have now been announced, so none are held back any more. This is reset
    // even while the other tab is shown, or a later switch would still hide them.
    if (records.type == LotteryModel::SELF) _pendingOwn = 0;
    if (records.type == _current)
        for (const WinRecord& record : records.records) _records->insertItem(recordLabel(record, NEW_RECORD_WIDTH), 0);
    if (records.remove)
        while (_records->itemCount() > LotteryModel::MAX_RECORDS) _records->removeLastItem();
    _records->jumpToTop();
}

void LotteryView::onLotterySuc(const LotteryResult& result) {
    _awardGold->setText(std::to_string(result.totalAward));
    std::vector<int> cells;
    for (int cell : result.awards)
        if (cell >= 1 && cell <= CELLS) cells.push_back(cell);
    // Set before the run starts, so that a rebuild in the middle of it, such as a switch to the
    // player's tab, leaves out the new wins. With no cells it is 0 and nothing is held back.
    _pendingOwn = cells.size();
    if (cells.empty()) {
        // Nothing to show: the new wins are listed at once.
        if (result.done) result.done();
        return;
    }
    lock(true);
    // done is captured by value, because the run ends long after this call and the result is only
    // a reference.
    _light->start(cells, [this, done = result.done](const std::vector<int>& won) { finishRun(won, done); });
}

// Runs when the light has come to rest: the board is freed, then done lets the wins into the
// lists, and the awards window comes last, over an up-to-date board.
void LotteryView::finishRun(const std::vector<int>& cells, const std::function<void()>& done) {
    lock(false);
    if (done) done();
    const auto table = _C<LotteryConfig>();
    ShowAwardsParams awards;
    // Repeats are kept: cells 5, 5 and 9 light two cells but list three prizes. A cell without a
    // config row is left out.
    for (int cell : cells)
        if (const LotteryConfig* row = table.find(cell))
            awards.awards.push_back({.icon = row->icon, .name = row->content});
    viewMgr().showAwards(std::move(awards));
}

void LotteryView::lock(bool locked) {
    // The flag is kept beside the buttons' state because closeByTouch reads it.
    _locked = locked;
    _open1->setEnabled(!locked);
    _open2->setEnabled(!locked);
}

void LotteryView::showTime() {
    const ActivityModel& activity = ctrls().get<ActivityCtrl>().getModel();
    const ActivityTimeInfo* window = activity.getTimeInfoById(ActivityConst::ActivityIds::HUNT);
    // A missing window and one with no time left both show the end text.
    _leftTime->setText(window && window->leftTime > 0 ? activity.formatYNTime(window->sTime, window->eTime)
                                                      : _T("ACTIVITY_END"));
}

void LotteryView::showCards() {
    _cardNum->setText(std::to_string(ctrls().get<RoleCtrl>().getModel().getTreasure()));
}

void LotteryView::closeByTouch() {
    // Closing in the middle of a run would stop the light, and its callback, with the awards
    // window, would never come.
    if (_locked) return;
    viewMgr().close(*this);
}

// However the view goes, nothing may call into it afterwards: the timer is cancelled, and stopping
// the light drops the finish callback, so neither done nor the awards window follows.
void LotteryView::onExit() {
    ViewBase::onExit();
    if (_tick) engine().scheduler().cancel(_tick);
    // Zero marks that there is no timer, so a second exit cancels nothing.
    _tick = 0;
    if (_light) _light->stop();
}

}  // namespace ondavel
