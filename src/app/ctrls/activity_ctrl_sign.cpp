// The weekly sign-in's requests.
#include "app/ctrls/activity_ctrl.h"
#include "app/messages/m_sign.h"

namespace ondavel {

void ActivityCtrl::getSignDayAward(int day) {
    request(M_Sign::getDayAward, day, [this, day](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // Runs only after the server's consent; the reply has no body, so the day comes from the
        // request.
        getModel().getSignDayAwardSuc(day);
    });
}

void ActivityCtrl::getSignWeekAward(int box) {
    request(M_Sign::getWeekAward, box, [this, box](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // The box, like the day, is the one asked for, kept by the closure.
        getModel().getSignWeekAwardSuc(box);
    });
}

}  // namespace ondavel
