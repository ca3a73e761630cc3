#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// A private room to join; the password is empty for an open room.
struct EnterVipRoomInfo {
    int32_t roomId = 0;
    std::string password;
};

}  // namespace ondavel
