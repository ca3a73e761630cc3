/*
 * Feeds the banner's model from four pushes and one request for the waiting messages. Bodies are
 * passed on unconverted, and an empty push or answer is dropped without a log line.
 */
#include "app/ctrls/marquee_ctrl.h"

#include "app/messages/m_marquee.h"
#include "proto/marquee.pb.h"

namespace ondavel {

MarqueeCtrl::MarqueeCtrl() {
    addEvent(M_Marquee::onSendMsgByKeyWord, [this](const ServerEvent<marquee::KeyWordMsg>& event) {
        if (event.data) getModel().addMsgByKeyWord(*event.data);
    });
    addEvent(M_Marquee::onSendMsgBySentence, [this](const ServerEvent<marquee::MarqueeItem>& event) {
        if (event.data) getModel().addMsgBySentence(*event.data);
    });
    addEvent(M_Marquee::onAltMsg, [this](const ServerEvent<marquee::MarqueeItem>& event) {
        if (event.data) getModel().changeMsg(*event.data);
    });
    // This push carries just a number, and its presence is tested rather than its value, so 0 is
    // passed on too.
    addEvent(M_Marquee::onDelMsg, [this](const ServerEvent<int32_t>& event) {
        if (event.data) getModel().delectMsg(*event.data);
    });
}

void MarqueeCtrl::getMessage() {
    request(M_Marquee::getMessage, [this](const RequestResult<marquee::MarqueeList>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        if (result.data) getModel().setMarquees(*result.data);
    });
}

}  // namespace ondavel
