#pragma once

#include <vector>

#include "app/models/chat/chat_msg_info.h"
#include "app/models/model_base.h"

namespace ondavel {

// Every preset said in the player's rooms since login, in arrival order and without bound, over room changes.
class ChatModel : public ModelBase {
public:
    static constexpr ModelEvent<ChatMsgInfo> EVENT_RECEIVE_MSG{"EVENT_RECEIVE_MSG"};

    const std::vector<ChatMsgInfo>& getMsgList() const { return _msgs; }
    // Appends `info` and tells the listeners.
    void onSpeakToWorld(const ChatMsgInfo& info);

private:
    std::vector<ChatMsgInfo> _msgs;
};

}  // namespace ondavel
