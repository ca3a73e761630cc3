#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// A role report for the channel SDK.
struct ExtraData {
    static constexpr int SELECT_SERVER = 1;
    static constexpr int CREATE_ROLE = 2;
    static constexpr int ENTER_GAME = 3;
    static constexpr int LEVEL_UP = 4;
    static constexpr int EXIT_GAME = 5;

    int dataType = ENTER_GAME;
    int32_t roleID = 0;
    std::string roleName;
    int roleLevel = 1;
    int32_t serverID = 0;
    std::string serverName;
    // The balance.
    int64_t moneyNum = 0;
    int vipLv = 0;
    // The guild's name.
    std::string unionName;
};

}  // namespace ondavel
