#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// One of the rounds, of any prize, that ended or are about to be drawn.
struct FundLatestRound {
    int64_t itemId = 0;
    int64_t round = 0;
    std::string title;
    int64_t winJoinNum = 0;
    int64_t maxJoinNum = 0;
    std::string winNickname;
    std::string endTime;
    // Seconds until the draw; 0 once drawn.
    int64_t leftTime = 0;
    std::string image;
    std::string md5;
};

}  // namespace ondavel
