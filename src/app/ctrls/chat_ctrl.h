#pragma once

#include <cstdint>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/chat/chat_model.h"

namespace ondavel {

// Quick chat in the room: presets go out by id and come back, the player's own too, as the server's push; nothing
// shows on sending.
class ChatCtrl : public Ctrl<ChatModel> {
public:
    static constexpr std::string_view KEY = "chat";

    // Listens to the room's presets on the current session.
    ChatCtrl();

    // Says the preset of row `id`; a refusal shows its error tip.
    void speak(int32_t id);
};

}  // namespace ondavel
