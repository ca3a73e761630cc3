#pragma once

#include <cstdint>

namespace ondavel {

// One preset said in the room.
struct ChatMsgInfo {
    // A row of the `chat` table.
    int32_t msgId = 0;
    // The role that said it.
    int32_t sender = 0;

    bool operator==(const ChatMsgInfo&) const = default;
};

}  // namespace ondavel
