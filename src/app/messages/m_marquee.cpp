/*
 * Enters the scrolling banner's messages in the catalogue: one request fetches the messages
 * already waiting, and pushes then add, replace or delete them one at a time.
 */
#include "app/messages/m_marquee.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/marquee.pb.h"

namespace ondavel {

void addMarqueeMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "marquee";
    const auto& service = SERVICE::MARQUEE;
    catalogue.add(M_Marquee::getMessage, module, "getMessage", {service, "获取跑马灯消息"});
    catalogue.add(M_Marquee::onSendMsgByKeyWord, module, "onSendMsgByKeyWord", {service, "关键字跑马灯"});
    catalogue.add(M_Marquee::onSendMsgBySentence, module, "onSendMsgBySentence", {service, "整句跑马灯"});
    // onAltMsg and onDelMsg point at a queued message by its id, so the client has to keep the ids
    // with its queue.
    catalogue.add(M_Marquee::onAltMsg, module, "onAltMsg", {service, "修改跑马灯"});
    catalogue.add(M_Marquee::onDelMsg, module, "onDelMsg", {service, "删除跑马灯"});
}

}  // namespace ondavel
