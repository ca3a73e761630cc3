#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The treasure hunt: the prizes and their rounds, the latest draws, the player's own rounds and the delivery contact.
inline constexpr ViewName<> FUND_VIEW{"FUND_VIEW"};

}  // namespace ondavel
