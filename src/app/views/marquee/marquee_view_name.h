#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The announcement banner that scrolls the server's messages above the room and every lobby window.
inline constexpr ViewName<> MARQUEE_VIEW{"MARQUEE_VIEW"};

}  // namespace ondavel
