#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ondavel {

// One game server of the web login's list.
struct ServerInfo {
    int32_t sid = 0;
    // Shown in the server list.
    std::string name;
    // Host name or address, and TCP port.
    std::string addr;
    uint16_t port = 0;
    // False while the server is in maintenance.
    bool allowStatus = false;
    // When it opens again, in seconds since the epoch.
    std::optional<int64_t> openTime;
};

// A successful web login's reply: what the game-server login needs.
struct AuthInfo {
    // The account's name on the server, sent by the game-server login as its uid.
    std::string accountName;
    // In the server's order; absent in the answer to a registration.
    std::optional<std::vector<ServerInfo>> serverList;
    // The signing time that the game-server login sends back.
    std::optional<int64_t> time;
    std::string token;
};

}  // namespace ondavel
