/*
 * Sends the player's preset by its id and hands the presets pushed by the server to the ChatModel.
 * Speaking itself never changes the model; only the push does.
 */
#include "app/ctrls/chat_ctrl.h"

#include "app/messages/m_chat.h"
#include "engine/core/log.h"
#include "proto/chat.pb.h"

namespace ondavel {

ChatCtrl::ChatCtrl() {
    addEvent(M_Chat::onSpeakToWorld, [this](const ServerEvent<chat::ChatMsg>& event) {
        if (!event.data || !event.data->has_msg_id() || !event.data->has_sender()) {
            logWarning("chat: a preset pushed without its id or sender");
            return;
        }
        getModel().onSpeakToWorld({.msgId = event.data->msg_id(), .sender = event.data->sender()});
    });
}

void ChatCtrl::speak(int32_t id) {
    chat::SpeakMsg body;
    body.set_msg_id(id);
    // The handler captures nothing, so it doesn't depend on this controller still being there when
    // the answer comes.
    request(M_Chat::speakToWorld, body, [](const RequestResult<NoBody>& result) {
        if (!result.ok()) viewMgr().showErrorMsg(result.errorCode);
    });
}

}  // namespace ondavel
