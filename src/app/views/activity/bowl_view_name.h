#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The treasure bowl asks the server for its draws at each opening.
struct BowlViewParams {};

// The treasure bowl: a pot of gold, a draw for each recharge target reached, and a cannon with the last draw.
inline constexpr ViewName<BowlViewParams> BOWL_VIEW{"BOWL_VIEW"};

}  // namespace ondavel
