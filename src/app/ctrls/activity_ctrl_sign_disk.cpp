// The sign-in draw's requests.
#include "app/ctrls/activity_ctrl.h"
#include "app/messages/m_sign_disk.h"

namespace ondavel {

void ActivityCtrl::signDraw() {
    // Nothing is sent along: the server draws, and its number goes on to the model unchanged.
    request(M_SignDisk::signDraw, [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().signDraw(*result.data);
    });
}

void ActivityCtrl::getTotalSignAward(int box) {
    request(M_SignDisk::getTotalSignAward, box, [this, box](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // Only the box's number is passed on, since the reply tells nothing beyond consent.
        getModel().getTotalSignAward(box);
    });
}

}  // namespace ondavel
