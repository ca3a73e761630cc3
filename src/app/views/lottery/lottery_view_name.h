#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The treasure-hunt board is built afresh at each opening and asks the server for its state.
struct LotteryViewParams {};

// The treasure-hunt board: fourteen prize cells, one hunt or ten, the pool and the latest wins.
inline constexpr ViewName<LotteryViewParams> LOTTERY_VIEW{"LOTTERY_VIEW"};

}  // namespace ondavel
