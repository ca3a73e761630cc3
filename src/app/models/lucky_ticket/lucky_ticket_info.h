#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/models/lucky_ticket/lucky_ticket_round.h"

namespace ondavel {

// The number guessing as the server last told it, amended by the bets and pushes heard since.
struct LuckyTicketInfo {
    int32_t curRound = 0;
    // The pool, in coins.
    int64_t goldNum = 0;
    // True once the current round's code is drawn.
    bool isOpen = false;
    // The drawn code; "" before the draw.
    std::string luckyNum;
    // Before the draw the seconds to it, after it those to the next round; -1 when the server gave none.
    int32_t leftSec = -1;
    // The rounds the role bet in, and the past draws, in the server's order; rows added here go in front.
    std::vector<LuckyTicketRound> list;
    std::vector<LuckyTicketRound> sysList;
};

}  // namespace ondavel
