#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondavel {

// A player of the current room as quick chat shows it.
struct ChatSender {
    std::string nickname;
    // The seat, 1 to 4.
    int32_t pos = 0;
};

// The player of role `roleId` in the current room; none when there is no room or the player has left it.
std::optional<ChatSender> findChatSender(int32_t roleId);

}  // namespace ondavel
