#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace ondavel {

// The day's online awards as the server last told them, with the client's own count of seconds since.
struct OnlineAwardInfo {
    // Seconds online today.
    int64_t onlineTimeLen = 0;
    // The online_award rows claimed today.
    std::vector<int> gotTypes;
    // Worked out by the client: the ActivityConst::GotType of each row, by id.
    std::map<int, int> types;
};

}  // namespace ondavel
