/*
 * Keeps the last seven-day reply as one protobuf message and edits its records in place when a
 * claim, a recharge or a timeout comes in. Days count from 1 and sit at list position day - 1, and
 * the list's length is itself the current day. Until setInfo has stored a reply, mutableDay gives
 * null and the methods that change a record return without an event. Config rows are found by the
 * record's own index, not by the day asked for.
 */
#include "app/models/seven_day/seven_day_model.h"

#include "app/app.h"
#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/show_awards_params.h"
#include "app/views/view_mgr.h"
#include "config/login_award_config.h"
#include "engine/core/log.h"
#include "proto/seven_day.pb.h"

namespace ondavel {
namespace {

// The records hold their states as plain integers, so both enums pass through these overloads
// before a comparison or a store.
constexpr auto state(SevenDayModel::ChargeAwardState value) {
    return static_cast<int32_t>(value);
}
constexpr auto state(SevenDayModel::LoginAwardState value) {
    return static_cast<int32_t>(value);
}

}  // namespace

SevenDayModel::SevenDayModel() = default;
SevenDayModel::~SevenDayModel() = default;

void SevenDayModel::setInfo(const seven_day::SevenDayInfo& info) {
    // The old message is freed here, so a pointer taken earlier from getInfo or getDayInfo must
    // not be used after this call. The event follows the swap so that listeners read the new
    // reply.
    _info = std::make_unique<seven_day::SevenDayInfo>(info);
    dispatchEvent(EVENT_GET_INFO);
    checkRedPoint();
}

int32_t SevenDayModel::getLeftSec() const {
    return _info ? _info->left_sec() : 0;
}

int SevenDayModel::getCurDay() const {
    return _info ? _info->list_size() : 0;
}

const seven_day::SevenDayRecord* SevenDayModel::getDayInfo(int day) const {
    // With three days reached, day 3 reads list(2), while days 0 and 4 give null.
    if (!_info || day < 1 || day > _info->list_size()) return nullptr;
    return &_info->list(day - 1);
}

seven_day::SevenDayRecord* SevenDayModel::mutableDay(int day) {
    if (!_info || day < 1 || day > _info->list_size()) return nullptr;
    return _info->mutable_list(day - 1);
}

void SevenDayModel::checkRechargeAward(int64_t chargeNum) {
    seven_day::SevenDayRecord* today = mutableDay(getCurDay());
    if (!today) return;
    // The sum is kept even when the config row is missing; only the award's state then stays as it
    // was. With 30 needed and 20 counted, a recharge of 10 makes 30 and turns CAN_NOT into GET.
    // The other states are left alone, so a claimed or expired award does not become claimable
    // again.
    today->set_charge_money(today->charge_money() + chargeNum);
    const LoginAwardConfig* day = _C<LoginAwardConfig>().find(today->index());
    if (!day) {
        logWarning("no login_award_config row for the seven-day record of day {}", today->index());
    } else if (today->charge_money() >= day->recharge && today->charge_award() == state(ChargeAwardState::CAN_NOT)) {
        today->set_charge_award(state(ChargeAwardState::GET));
    }
    checkRedPoint();
}

void SevenDayModel::setRechargeAwardTimeOut() {
    seven_day::SevenDayRecord* today = mutableDay(getCurDay());
    if (!today) return;
    // What was claimed stays claimed: only an award still to be earned or taken runs out.
    if (today->charge_award() != state(ChargeAwardState::GOT))
        today->set_charge_award(state(ChargeAwardState::TIME_OUT));
    checkRedPoint();
    checkIcon();
}

void SevenDayModel::getLoginAwardSuc(int day) {
    seven_day::SevenDayRecord* record = mutableDay(day);
    if (!record) return;
    // Marked before the event, so a listener that reads the record finds it claimed. A missing
    // config row skips only the popup; the claim and the events stand.
    record->set_login_award(state(LoginAwardState::GOT));
    dispatchEvent(EVENT_GET_AWARD_SUC);
    if (const LoginAwardConfig* row = _C<LoginAwardConfig>().find(record->index())) showAward(row->loginAward);
    checkRedPoint();
    checkIcon();
}

void SevenDayModel::getChargeAwardSuc(int day) {
    seven_day::SevenDayRecord* record = mutableDay(day);
    if (!record) return;
    record->set_charge_award(state(ChargeAwardState::GOT));
    dispatchEvent(EVENT_GET_AWARD_SUC);
    if (const LoginAwardConfig* row = _C<LoginAwardConfig>().find(record->index())) showAward(row->rechargeAward);
    checkRedPoint();
    checkIcon();
}

bool SevenDayModel::isGotAllAwards() const {
    if (!_info) return false;
    int settled = 0;
    for (const seven_day::SevenDayRecord& record : _info->list()) {
        const int32_t charge = record.charge_award();
        if (record.login_award() == state(LoginAwardState::GOT) &&
            (charge == state(ChargeAwardState::GOT) || charge == state(ChargeAwardState::TIME_OUT)))
            ++settled;
    }
    // A day counts only with both its awards settled, so a list of six finished days gives 6 and
    // the answer is still false.
    return settled == DAYS;
}

void SevenDayModel::showAward(const GoodsAward& award) {
    // The cannon takes precedence: when gunId is set, the goods id and amount of the same award
    // are not shown.
    if (award.gunId) {
        viewMgr().show(AWARD_GUN_VIEW, {.gunId = *award.gunId});
        return;
    }
    viewMgr().showAwards({.awards = {{.goodsId = award.goodsId, .amount = award.amount}}});
}

}  // namespace ondavel
