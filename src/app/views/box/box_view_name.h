#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The boxes ask the server for their state at each opening.
struct BoxViewParams {};

// The treasure boxes: bronze, silver and gold chests bought with gold for treasure cards.
inline constexpr ViewName<BoxViewParams> BOX_VIEW{"BOX_VIEW"};

}  // namespace ondavel
