/*
 * Draws the seven-day event from two sources: the model's day records, which give states and
 * amounts, and the LoginAwardConfig rows, which give names, pictures and thresholds. onCreate()
 * finds the widgets, wires them and asks for the records; onInfo() then starts the countdown and
 * selects a day. Choosing a day goes through select(), which redraws the awards and their state,
 * while claims go to the controller and come back as a model event. A one-second tick runs the
 * countdown and expires today's recharge award.
 */
#include "app/views/seven_day/seven_day_view.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/utils/display_text.h"
#include "app/utils/res_path.h"
#include "app/views/component/tip_params.h"
#include "app/views/view_mgr.h"
#include "config/login_award_config.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "proto/seven_day.pb.h"

namespace ondavel {
namespace {

using Login = SevenDayModel::LoginAwardState;
using Charge = SevenDayModel::ChargeAwardState;

// Where the window's rich label stands in the recharge award's panel: its top left corner.
constexpr Vec2 LABEL_TOP_LEFT{20, 280};

// The records carry states as plain integers, so the enum is cast rather than the value; a number
// outside the enum simply matches no state.
bool is(int32_t value, Login state) {
    return value == static_cast<int32_t>(state);
}
bool is(int32_t value, Charge state) {
    return value == static_cast<int32_t>(state);
}

void setCaption(Node* button, std::string_view key) {
    if (auto* caption = dynamic_cast<Text*>(ViewBase::seekChild(button, "txtBtn"))) caption->setText(_T(key));
}

// A button that takes touches looks bright; one that does not is dimmed.
void setLive(Button& button, bool live) {
    button.setEnabled(live);
    button.setTouchEnabled(live);
}

}  // namespace

SevenDayView::SevenDayView() : ViewBase(UI_FILE) {}

SevenDayView::~SevenDayView() = default;

SevenDayModel& SevenDayView::model() const {
    return ctrls().get<SevenDayCtrl>().getModel();
}

void SevenDayView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    setModel(&model());
    // Both handlers are registered before getInfo() is called below, so an answer given inside
    // that call is not missed.
    addModelEvent(SevenDayModel::EVENT_GET_INFO, [this] { onInfo(); });
    addModelEvent(SevenDayModel::EVENT_GET_AWARD_SUC, [this] {
        drawState();
        drawDots();
    });

    auto* close = getUIChild<Button>("btnClose");
    _goods1 = getUIChild("pnlGoods1");
    _goods2 = getUIChild("pnlGoods2");
    _get1 = getUIChild<Button>("btnGet1");
    _get2 = getUIChild<Button>("btnGet2");
    _recharge = getUIChild<Text>("txtRecharge");
    _leftTimeTitle = getUIChild<Text>("txtLeftTimeTitle");
    _leftTime = getUIChild<Text>("txtLeftTime");
    Node* days = getUIChild("pnlDays");
    auto* loginTitle = getUIChild<Text>("txtLoginAward");
    auto* rechargeTitle = getUIChild<Text>("txtRechargeTitle");
    require(close && _goods1 && _goods2 && _get1 && _get2 && _recharge && _leftTimeTitle && _leftTime && days &&
                loginTitle && rechargeTitle,
            "SevenDayView: the layout lacks a part");

    const auto rows = _C<LoginAwardConfig>();
    for (int day = 1; day <= SevenDayModel::DAYS; ++day) {
        auto* button = dynamic_cast<Button*>(seekChild(days, fmt::format("btn{}", day)));
        require(button != nullptr, "SevenDayView: the layout lacks a day button");
        // Days count from 1 and the array from 0, so day 7 sits in slot 6.
        _days[static_cast<size_t>(day - 1)] = button;
        if (const LoginAwardConfig* row = rows.find(day))
            if (auto* caption = dynamic_cast<Text*>(seekChild(button, "txtBtn"))) caption->setText(row->day);
        button->onClick([this, day] { touchDay(day); });
    }

    loginTitle->setText(_T("SEVEN_DAY_LOGIN_AWARD_LABEL"));
    rechargeTitle->setText(_T("SEVEN_DAY_RECHARGE_TITLE"));
    _leftTimeTitle->setText(_T("SEVEN_DAY_LEFT_TIME_LABEL"));
    auto label = std::make_unique<HTMLLabel>(
        HTMLLabelParams{.textWidth = LABEL_WIDTH, .fontSize = LABEL_FONT_SIZE, .color = LABEL_COLOR});
    // The plain pointer is taken before ownership moves to _goods2 below; the label lives as long
    // as that panel keeps it.
    _label = label.get();
    // Until the day's amount arrives the label reads 0 in its place.
    _label->setString(fmt::sprintf(_T("SEVEN_DAY_RECHARGE_AWARD_LABEL"), 0));
    _label->setAnchor({0, 1});
    _label->setPosition(LABEL_TOP_LEFT);
    _goods2->addChild(std::move(label));
    _recharge->setText(fmt::format("0{}", _T("SEVEN_DAY_RECHARGE_UNIT")));
    _leftTime->setText(formatLeftTime(0));

    close->onClick([] { viewMgr().close(SEVEN_LOGIN); });
    _get1->onClick([this] {
        // _selected stays 0 until a day has been chosen, and no claim is sent for it.
        if (_selected > 0) ctrls().get<SevenDayCtrl>().getLoginAward(_selected);
    });
    _get2->onClick([this] { getRechargeAward(); });

    engine().scheduler().every(lifetime(), TICK, [this] { onTick(); });
    // Asked last, because a controller may answer before the call returns, and onInfo() then needs
    // the day buttons, the texts and the label to be in place.
    ctrls().get<SevenDayCtrl>().getInfo();
}

// Runs whenever the records arrive, so it restarts the countdown and returns the selection to
// today. The marks are cleared here as well as in select(), since a current day of 0 selects
// nothing.
void SevenDayView::onInfo() {
    const int today = model().getCurDay();
    for (Button* button : _days)
        if (Node* mark = seekChild(button, "imgSelect")) mark->setVisible(false);
    _counting = true;
    _countdown = model().getLeftSec();
    _leftTime->setText(formatLeftTime(static_cast<double>(_countdown)));
    // The current day can pass the end of the event: on day 9 the seventh is selected.
    if (today > 0) select(std::min(today, SevenDayModel::DAYS));
    drawDots();
}

// Draws first and decrements afterwards. From 2 seconds, onInfo() shows 2, the next three ticks
// show 2, 1 and 0, and the fourth finds -1 and expires today's recharge award.
void SevenDayView::onTick() {
    // Before the records arrive _countdown is 0, which would otherwise run out and expire an award
    // nobody has loaded.
    if (!_counting) return;
    if (_countdown >= 0) {
        _leftTime->setText(formatLeftTime(static_cast<double>(_countdown)));
        --_countdown;
        return;
    }
    model().setRechargeAwardTimeOut();
    drawState();
    drawDots();
}

void SevenDayView::touchDay(int day) {
    if (day > model().getCurDay()) {
        viewMgr().showTip({.text = _T("SEVEN_DAY_NOT_ACHIEVE")});
        return;
    }
    select(day);
}

// _selected must be set before drawState(), which reads the day from it; showAwards() gets the day
// as an argument.
void SevenDayView::select(int day) {
    for (int d = 1; d <= SevenDayModel::DAYS; ++d)
        if (Node* mark = seekChild(_days[static_cast<size_t>(d - 1)], "imgSelect")) mark->setVisible(d == day);
    _selected = day;
    showAwards(day);
    drawState();
}

// Fills in what depends on the config alone, so it runs on selection and not on every state
// change. Without a row for the day, the names and pictures of the previous day remain.
void SevenDayView::showAwards(int day) {
    const LoginAwardConfig* row = _C<LoginAwardConfig>().find(day);
    if (!row) return;
    if (auto* name = dynamic_cast<Text*>(seekChild(_goods1, "txtName"))) name->setText(row->loginAwardName);
    if (auto* icon = dynamic_cast<ImageView*>(seekChild(_goods1, "imgIcon")))
        icon->setImage(resPath::getIcon(row->loginAwardIcon + ".png"));
    if (auto* name = dynamic_cast<Text*>(seekChild(_goods2, "txtName"))) name->setText(row->rechargeAwardName);
    if (auto* icon = dynamic_cast<ImageView*>(seekChild(_goods2, "imgIcon")))
        icon->setImage(resPath::getIcon(row->rechargeAwardIcon + ".png"));
}

// Redraws amounts, buttons and countdown for the selected day, after a selection, a claim or an
// expiry. It needs both a record and a config row; if either is missing, everything keeps its last
// look.
void SevenDayView::drawState() {
    const seven_day::SevenDayRecord* record = model().getDayInfo(_selected);
    const LoginAwardConfig* row = _C<LoginAwardConfig>().find(_selected);
    if (!record || !row) return;
    _recharge->setText(fmt::format("{}{}", record->charge_money(), _T("SEVEN_DAY_RECHARGE_UNIT")));
    _label->setString(fmt::sprintf(_T("SEVEN_DAY_RECHARGE_AWARD_LABEL"), row->recharge));

    // Two outcomes only: any login state other than GET gets the "got" caption and a dimmed
    // button.
    const bool canLogin = is(record->login_award(), Login::GET);
    setCaption(_get1, canLogin ? "SEVEN_DAY_GET_LABEL" : "SEVEN_DAY_GOT_LABEL");
    setLive(*_get1, canLogin);

    const int32_t charge = record->charge_award();
    // The button stays live although there is nothing to claim, because touching it then closes
    // the window through getRechargeAward().
    if (is(charge, Charge::CAN_NOT)) {
        setCaption(_get2, "SEVEN_DAY_CHARGE_LABEL");
        setLive(*_get2, true);
    } else if (is(charge, Charge::GET)) {
        setCaption(_get2, "SEVEN_DAY_GET_LABEL");
        setLive(*_get2, true);
    } else {
        // Claimed, expired and unrecognised values end here; all but GOT are captioned as timed
        // out.
        setCaption(_get2, is(charge, Charge::GOT) ? "SEVEN_DAY_GOT_LABEL" : "SEVEN_DAY_TIME_OUT_LABEL");
        setLive(*_get2, false);
    }

    // The countdown concerns today's recharge award alone, so it is hidden while another day is
    // viewed.
    const bool today = _selected == model().getCurDay();
    _leftTimeTitle->setVisible(today);
    _leftTime->setVisible(today);
}

// Lights a day's dot while either of its awards can be claimed. A day without a record has its dot
// put out, and CAN_NOT does not light one.
void SevenDayView::drawDots() {
    for (int day = 1; day <= SevenDayModel::DAYS; ++day) {
        const seven_day::SevenDayRecord* record = model().getDayInfo(day);
        const bool lit = record && (is(record->login_award(), Login::GET) || is(record->charge_award(), Charge::GET));
        if (Node* dot = seekChild(_days[static_cast<size_t>(day - 1)], "imgRedPoint")) dot->setVisible(lit);
    }
}

// drawState() disables the button for claimed and expired awards; this method does not test for
// those states itself and passes anything but CAN_NOT on to the controller.
void SevenDayView::getRechargeAward() {
    const seven_day::SevenDayRecord* record = model().getDayInfo(_selected);
    if (!record) return;
    // Not recharged yet: the button only closes the window.
    if (is(record->charge_award(), Charge::CAN_NOT)) {
        viewMgr().close(SEVEN_LOGIN);
        return;
    }
    ctrls().get<SevenDayCtrl>().getChargeAward(_selected);
}

}  // namespace ondavel
