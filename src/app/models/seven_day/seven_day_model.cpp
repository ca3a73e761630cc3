#include "app/models/seven_day/seven_day_model.h"

#include "app/app.h"
#include "config/login_award_config.h"
#include "engine/core/log.h"
#include "proto/seven_day.pb.h"

namespace ondavel {

SevenDayModel::SevenDayModel() = default;
SevenDayModel::~SevenDayModel() = default;

void SevenDayModel::setInfo(const seven_day::SevenDayInfo& info) {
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

void SevenDayModel::checkRechargeAward(int64_t chargeNum) {
    if (!_info || _info->list_size() == 0) return;
    seven_day::SevenDayRecord& today = *_info->mutable_list(_info->list_size() - 1);
    today.set_charge_money(today.charge_money() + chargeNum);
    const LoginAwardConfig* day = _C<LoginAwardConfig>().find(today.index());
    if (!day) {
        logWarning("no login_award_config row for the seven-day record of day {}", today.index());
    } else if (today.charge_money() >= day->recharge &&
               today.charge_award() == static_cast<int32_t>(ChargeAwardState::CAN_NOT)) {
        today.set_charge_award(static_cast<int32_t>(ChargeAwardState::GET));
    }
    checkRedPoint();
}

const seven_day::SevenDayRecord* SevenDayModel::getDayInfo(int day) const {
    if (!_info || day < 1 || day > _info->list_size()) return nullptr;
    return &_info->list(day - 1);
}

}  // namespace ondavel
