#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// A payment order for the channel SDK.
struct PayParams {
    std::string productId;
    std::string productName;
    std::string productDesc;
    // In fen, hundredths of a yuan.
    int64_t price = 0;
    // The exchange ratio.
    int ratio = 0;
    int buyNum = 0;
    // The balance.
    int64_t coinNum = 0;
    std::string serverId;
    std::string serverName;
    std::string roleId;
    std::string roleName;
    int roleLevel = 0;
    // The VIP level.
    std::string vip;
    std::string extension;
    // The guild's name.
    std::string unionName;
};

}  // namespace ondavel
