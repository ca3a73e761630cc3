#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// A round the player won.
struct FundWonRound {
    int64_t round = 0;
    std::string title;
    int64_t winJoinNum = 0;
    int64_t maxJoinNum = 0;
    int64_t winNum = 0;
    std::string endTime;
    // The prize's delivery state, worded by the server.
    std::string status;
    std::string image;
    std::string md5;
};

}  // namespace ondavel
