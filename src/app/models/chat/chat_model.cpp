/*
 * Stores each message before announcing it, so listeners find it listed.
 */
#include "app/models/chat/chat_model.h"

namespace ondavel {

void ChatModel::onSpeakToWorld(const ChatMsgInfo& info) {
    _msgs.push_back(info);
    dispatchEvent(EVENT_RECEIVE_MSG, info);
}

}  // namespace ondavel
