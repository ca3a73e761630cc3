/*
 * Fetches and claims the seven-day awards, changing the model only from a successful reply, so an
 * award counts as claimed only after the server has agreed.
 */
#include "app/ctrls/seven_day_ctrl.h"

#include "app/messages/m_seven_day.h"
#include "proto/seven_day.pb.h"

namespace ondavel {

void SevenDayCtrl::getInfo() {
    request(M_SevenDay::getInfo, [this](const RequestResult<seven_day::SevenDayInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // A successful reply without a body stores a default message, replacing what the model
        // held.
        getModel().setInfo(result.data.value_or(seven_day::SevenDayInfo()));
    });
}

void SevenDayCtrl::getLoginAward(int day) {
    // The reply carries no body, so the callback keeps the day itself to mark the right award.
    request(M_SevenDay::getLoginAward, day, [this, day](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().getLoginAwardSuc(day);
    });
}

void SevenDayCtrl::getChargeAward(int day) {
    request(M_SevenDay::getChargeAward, day, [this, day](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().getChargeAwardSuc(day);
    });
}

}  // namespace ondavel
