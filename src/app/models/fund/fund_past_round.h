#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// A drawn round of one prize and its winner.
struct FundPastRound {
    int64_t round = 0;
    std::string nickname;
    // The winner's entries in that round.
    int64_t count = 0;
    // The winning number.
    int64_t ticketId = 0;
    std::string logTime;
};

}  // namespace ondavel
