#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ondavel {

// One line of the rain's winners, as the server words it.
struct RedPacketRank {
    std::string nickname;
    std::string getTime;
    int64_t goldNum = 0;
};

// What an opened red packet gave the player (0 gold for an empty one) and who got how much, in the server's order.
struct RedPacketResult {
    int64_t amount = 0;
    std::vector<RedPacketRank> rankInfo;
};

}  // namespace ondavel
