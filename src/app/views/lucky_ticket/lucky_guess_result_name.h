#pragma once

#include "app/views/lucky_ticket/guess_result_params.h"
#include "app/views/view_name.h"

namespace ondavel {

// The details of one round: the player's own bets in it, or its results by prize tier.
inline constexpr ViewName<GuessResultParams> LUCKY_GUESS_RESULT{"LUCKY_GUESS_RESULT"};

}  // namespace ondavel
