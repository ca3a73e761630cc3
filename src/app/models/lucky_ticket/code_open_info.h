#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// The draw of the current round: its code and the seconds until the next round.
struct CodeOpenInfo {
    std::string luckyNum;
    int32_t leftSec = -1;
};

}  // namespace ondavel
