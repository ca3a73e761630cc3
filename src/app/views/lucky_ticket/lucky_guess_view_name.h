#pragma once

#include "app/views/view_name.h"

namespace ondavel {

struct LuckyGuessParams {};

// The bet popup: a five-digit code and a count of bets on it.
inline constexpr ViewName<LuckyGuessParams> LUCKY_GUESS{"LUCKY_GUESS"};

}  // namespace ondavel
