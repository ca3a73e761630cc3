#pragma once

#include <string>

namespace ondavel {

// One round in the board's lists: its number and its drawn five-digit code, "" while it is not drawn.
struct LuckyTicketRound {
    int32_t round = 0;
    std::string code;
};

}  // namespace ondavel
