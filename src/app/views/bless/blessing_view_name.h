#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The blessing board is built afresh at each opening and asks the server for every prize's luck.
struct BlessingViewParams {};

// The blessing board: eight prizes around the luck of the chosen one, a blessing at a time or the claim of a full one.
inline constexpr ViewName<BlessingViewParams> BLESSING_VIEW{"BLESSING_VIEW"};

}  // namespace ondavel
