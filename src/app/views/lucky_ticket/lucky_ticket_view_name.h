#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The stand is built afresh at each opening and asks the server for the current round.
struct LuckyTicketParams {};

// The number guessing's stand: the round, the pool, the countdown, the drawn code and the two lists of rounds.
inline constexpr ViewName<LuckyTicketParams> LUCKY_TICKET{"LUCKY_TICKET"};

}  // namespace ondavel
