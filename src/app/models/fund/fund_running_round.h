#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ondavel {

// A round the player joined that is not drawn yet.
struct FundRunningRound {
    int64_t round = 0;
    std::string title;
    // The player's entries, and their numbers.
    int64_t joinNum = 0;
    int64_t maxJoinNum = 0;
    // Entries still free.
    int64_t leftNum = 0;
    std::string image;
    std::string md5;
    std::vector<int64_t> cardNums;
};

}  // namespace ondavel
