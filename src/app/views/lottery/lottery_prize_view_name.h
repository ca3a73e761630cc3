#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The player's own prizes of the treasure hunt ask the server afresh at each opening.
struct LotteryPrizeViewParams {};

// The player's own prizes of the treasure hunt, with their times and states. The board opens it by this name once
// the prize-record windows are registered.
inline constexpr ViewName<LotteryPrizeViewParams> LOTTERY_PRIZE{"LOTTERY_PRIZE"};

}  // namespace ondavel
