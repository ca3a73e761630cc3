/*
 * Shows the current round, its pool and countdown, and a list of own rounds or past draws. The
 * model's round events all lead to refresh, which redraws the round, restarts the countdown and
 * rebuilds the list from the model's info. A touch on a row's button asks the controller for
 * details, and the answer comes back as an event that showDetail turns into params for the details
 * popup. Two timers run beside this, one for the countdown and one for the lights, until onExit
 * cancels them.
 */
#include "app/views/lucky_ticket/lucky_ticket_view.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/lucky_ticket_ctrl.h"
#include "app/utils/display_text.h"
#include "app/utils/global.h"
#include "app/views/component/rule_view_name.h"
#include "app/views/lucky_ticket/lucky_guess_result_name.h"
#include "app/views/lucky_ticket/lucky_guess_view_name.h"
#include "app/views/view_mgr.h"
#include "config/rule_config.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/filters/filters.h"

namespace ondavel {
namespace {

constexpr const char* RULE_KEY = "lottery_1";

LuckyTicketCtrl& ctrl() {
    return ctrls().get<LuckyTicketCtrl>();
}

std::string roundTitle(int32_t round) {
    return fmt::sprintf(_T("LUCKY_TICKET_ROUND_TITLE"), round);
}

}  // namespace

LuckyTicketView::LuckyTicketView(LuckyTicketParams /*params*/) : ViewBase(UI_FILE) {}

void LuckyTicketView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    mask().onClick([this] { viewMgr().close(*this); });
    _chkMyGuess = &needUIChild<CheckBox>("chkMyGuess");
    _chkRecords = &needUIChild<CheckBox>("chkRecords");
    _list = &needUIChild<ListView>("listRecord");
    _guess = &needUIChild<Button>("btnGuess");
    _round = &needUIChild<Text>("txtCurRound");
    _pool = &needUIChild<Text>("txtGoldPool");
    _leftTitle = &needUIChild<Text>("txtLeftTimeTitle");
    _leftTime = &needUIChild<Text>("txtLeftTime");
    for (int i = 0; i < DIGITS; ++i) {
        _digits[i] = &needUIChild<Text>(fmt::format("txtNum{}", i + 1));
        _placeholders[i] = &needUIChild<ImageView>(fmt::format("imgNum{}", i + 1));
        // The balls are optional in the layout: a missing one leaves a null pointer, which
        // showRound checks. The digits and placeholders are used unchecked.
        _balls[i] = findChild<ImageView>(getUINode(), fmt::format("imgBall{}", i + 1));
    }
    _blinking = {&needUIChild<ImageView>("imgLight2"), &needUIChild<ImageView>("imgLight4")};
    setTexts();

    _chkMyGuess->onSelect([this](bool) { chooseTab(LuckyTicketModel::SELF); });
    _chkRecords->onSelect([this](bool) { chooseTab(LuckyTicketModel::RECORD); });
    _chkMyGuess->setSelected(true);
    _chkRecords->setSelected(false);
    _guess->onClick([] { viewMgr().show(LUCKY_GUESS); });
    needUIChild<Button>("btnRule").onClick([] {
        const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
        // Without a row for the key the rule window opens with default params.
        viewMgr().show(RULE_VIEW, row ? RuleViewParams{.title = row->name, .content = row->content} : RuleViewParams{});
    });

    setModel(&ctrl().getModel());
    addModelEvent(LuckyTicketModel::EVENT_GET_INFO, [this] { refresh(); });
    addModelEvent(LuckyTicketModel::EVENT_CODE_OPEN, [this] { refresh(); });
    addModelEvent(LuckyTicketModel::EVENT_NEXT_ROUND_OPEN, [this] { refresh(); });
    addModelEvent(LuckyTicketModel::EVENT_GUESS_SUC, [this](const LuckyGuessSuc& suc) {
        viewMgr().close(LUCKY_GUESS);
        // A row shows just the round and its code, so another bet in a round already listed
        // changes nothing in the list.
        if (suc.isNew) rebuildList();
    });
    addModelEvent(LuckyTicketModel::EVENT_GET_RECORD_SUC,
                  [this](const LuckyRoundDetail& detail) { showDetail(detail); });

    _tick = engine().scheduler().every(lifetime(), TICK, [this] { showLeftTime(); });
    _blink = engine().scheduler().every(lifetime(), BLINK, [this] { blink(); });
    // Asked for last, when the listeners are ready. Until an info arrives the board keeps the
    // texts of setTexts, with round 0 and no time left.
    ctrl().getInfo();
}

void LuckyTicketView::setTexts() {
    needUIChild<Text>("txtGoldPoolTitle").setText(_T("LUCKY_TICKET_GOLD_POOL"));
    needChild<Text>(*_guess, "txtBtn").setText(_T("LUCKY_TICKET_GUESS_LABEL"));
    needChild<Text>(needUIChild("pnlCost"), "txtCost").setText(fmt::format("{}", global().LUCKY_TICKET_GUESS_COST));
    needChild<Text>(*_chkMyGuess, "txtChk").setText(_T("LUCKY_TICKET_CHK_GUESS"));
    needChild<Text>(*_chkRecords, "txtChk").setText(_T("LUCKY_TICKET_CHK_RECORDS"));
    _round->setText(roundTitle(0));
    _leftTitle->setText(_T("LUCKY_TICKET_SHOW_LEFT_TIME"));
    _leftTime->setText(formatLeftTime(0));
}

// Both boxes are cleared and one is ticked before the early return, so a touch on the chosen tab
// cannot leave it unticked.
void LuckyTicketView::chooseTab(LuckyTicketModel::Type tab) {
    _chkMyGuess->setSelected(false);
    _chkRecords->setSelected(false);
    (tab == LuckyTicketModel::SELF ? _chkMyGuess : _chkRecords)->setSelected(true);
    if (tab == _tab) return;
    _tab = tab;
    rebuildList();
}

// Without an info the board stays as it is. The countdown restarts from the leftSec in the model
// at each call, so that value has to be current when one of the round events is sent.
void LuckyTicketView::refresh() {
    const LuckyTicketInfo* info = ctrl().getModel().getInfo();
    if (!info) return;
    showRound(*info);
    restartCountdown(info->leftSec);
    rebuildList();
}

// isOpen means that the code is drawn, not that bets are open. When it is true the digits and
// balls replace the placeholders and the guess button is disabled and grey.
void LuckyTicketView::showRound(const LuckyTicketInfo& info) {
    _round->setText(roundTitle(info.curRound));
    _pool->setText(fmt::format("{}", info.goldNum));
    _leftTitle->setText(_T(info.isOpen ? "LUCKY_TICKET_NEXT_ROUND" : "LUCKY_TICKET_SHOW_LEFT_TIME"));
    for (size_t i = 0; i < DIGITS; ++i) {
        // A code shorter than the row of digits leaves the rest empty; substr is not reached past
        // its end.
        _digits[i]->setText(i < info.luckyNum.size() ? info.luckyNum.substr(i, 1) : "");
        _digits[i]->setVisible(info.isOpen);
        if (_balls[i]) _balls[i]->setVisible(info.isOpen);
        _placeholders[i]->setVisible(!info.isOpen);
    }
    _guess->setEnabled(!info.isOpen);
    enabledGray(*_guess, info.isOpen);
}

// Shows the full time at once and steps down, so the next tick shows one less. From 3 the board
// shows 3, 2, 1, 0; then _left is -1 and the ticks change nothing.
void LuckyTicketView::restartCountdown(int32_t leftSec) {
    _left = leftSec;
    _leftTime->setText(formatLeftTime(_left));
    --_left;
}

// Reaching zero sends no request; the board stays at zero until a model event brings a new time.
void LuckyTicketView::showLeftTime() {
    if (_left < 0) return;
    _leftTime->setText(formatLeftTime(_left));
    --_left;
}

// The list is emptied before the check, so without an info no old rows remain.
void LuckyTicketView::rebuildList() {
    _list->removeAllItems();
    const LuckyTicketInfo* info = ctrl().getModel().getInfo();
    if (!info) return;
    const bool own = _tab == LuckyTicketModel::SELF;
    for (const LuckyTicketRound& entry : own ? info->list : info->sysList) {
        Node& row = _list->pushBackDefaultItem();
        row.setVisible(true);
        needChild<Text>(row, "txtRound").setText(roundTitle(entry.round));
        Text& code = needChild<Text>(row, "txtRightNum");
        code.setText(entry.code.empty() ? _T("LUCKY_TICKET_UNOPEN") : _T("LUCKY_TICKET_RIGHT_NUM_TITLE") + entry.code);
        code.setTextColor(RIGHT_NUM_COLOR);
        // The handler runs long after this loop, so it takes copies of the round and of own rather
        // than a reference to the model's entry. A change of tab rebuilds the rows, which keeps
        // own in step with the list shown.
        const int32_t round = entry.round;
        needChild<Button>(row, "btnDetail").onClick([own, round] {
            if (own)
                ctrl().getHistoryDetail(round);
            else
                ctrl().getRoundDetail(round);
        });
    }
    _list->jumpToTop();
}

void LuckyTicketView::showDetail(const LuckyRoundDetail& detail) {
    GuessResultParams params{.luckyNum = detail.luckyNum, .round = detail.round};
    // The rows are read as the answer that brought them, whichever tab shows now.
    params.type = detail.own ? LuckyTicketModel::SELF : LuckyTicketModel::RECORD;
    params.title = _T(detail.own ? "LUCKY_TICKET_CHK_GUESS" : "LUCKY_TICKET_CHK_RECORDS");
    // For results the tier travels as text in content1, where the popup makes its name from it,
    // and pos stays unset, so no badge is drawn. A row without a tier passes 0. Own bets carry
    // their code there instead and keep the tier in pos.
    for (const LuckyDetailRow& row : detail.list) {
        if (detail.own)
            params.list.push_back({.content1 = row.code, .content2 = row.num, .content3 = row.goldNum, .pos = row.pos});
        else
            params.list.push_back(
                {.content1 = fmt::format("{}", row.pos.value_or(0)), .content2 = row.num, .content3 = row.goldNum});
    }
    viewMgr().show(LUCKY_GUESS_RESULT, params);
}

// One flag drives both lights, so they change together.
void LuckyTicketView::blink() {
    _lightsOn = !_lightsOn;
    for (ImageView* light : _blinking) light->setImage(_lightsOn ? LIGHT_ON : LIGHT_OFF);
}

void LuckyTicketView::onExit() {
    ViewBase::onExit();
    // The loop goes over pointers to the ids, so the zero lands in the members themselves and a
    // second call cancels nothing.
    for (TimerId* timer : {&_tick, &_blink}) {
        if (*timer) engine().scheduler().cancel(*timer);
        *timer = 0;
    }
}

}  // namespace ondavel
