#pragma once

#include <string>

namespace ondavel {

// A private room to open.
struct CreateVipRoomInfo {
    // At most MAX_PASSWORD_LENGTH characters; empty for an open room.
    static constexpr int MAX_PASSWORD_LENGTH = 10;
    std::string password;
    // 0: no minimum.
    int minGunLevel = 0;
};

}  // namespace ondavel
