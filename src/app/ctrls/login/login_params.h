#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondavel {

// The game server to connect to, with the web login's credentials for it.
struct ConnectParams {
    std::string addr;
    uint16_t port = 0;
    int32_t sid = 0;
    // The signing time and token of the web login's reply; the token is a credential, never logged.
    std::optional<int64_t> time;
    std::string token;
};

// What the create-role popup asks for.
struct CreateRoleParams {
    std::string nickname;
    // 1 to the number of avatars.
    int avatar = 1;
};

}  // namespace ondavel
