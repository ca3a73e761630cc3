#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The machine asks the server for its free rolls at each opening.
struct FruitViewParams {};

// The fruit slot machine: three reels, a roll or auto rolls, three of a kind paid in treasure cards.
inline constexpr ViewName<FruitViewParams> FRUIT_VIEW{"FRUIT_VIEW"};

}  // namespace ondavel
