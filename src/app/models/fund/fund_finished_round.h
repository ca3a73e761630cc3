#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ondavel {

// A drawn round the player joined, whoever won it.
struct FundFinishedRound {
    int64_t round = 0;
    std::string title;
    int64_t joinNum = 0;
    // The winner's entries.
    int64_t winJoinNum = 0;
    int64_t maxJoinNum = 0;
    std::string winNickname;
    int64_t winNum = 0;
    std::string endTime;
    std::string image;
    std::string md5;
    std::vector<int64_t> cardNums;
};

}  // namespace ondavel
