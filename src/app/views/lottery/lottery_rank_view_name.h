#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The ranking asks the server afresh at each opening.
struct LotteryRankViewParams {};

// The treasure-hunt ranking: the hunters by their hunts, with their shares of the pool.
inline constexpr ViewName<LotteryRankViewParams> LOTTERY_RANK{"LOTTERY_RANK"};

}  // namespace ondavel
