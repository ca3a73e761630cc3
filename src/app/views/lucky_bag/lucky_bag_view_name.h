#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The bag window is built afresh at each opening and asks the server for the bags and the latest wins.
struct LuckyBagViewParams {};

// The lucky bags: the bags owned, one or ten opened at a go, the featured prizes and the latest wins.
inline constexpr ViewName<LuckyBagViewParams> LUCKY_BAG{"LUCKY_BAG"};

}  // namespace ondavel
