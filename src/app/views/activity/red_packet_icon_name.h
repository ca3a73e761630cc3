#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The red-packet rain's icon over the fishing screen; its view offers RedPacketFace.
inline constexpr ViewName<> RED_PACKET_ICON{"RED_PACKET_ICON"};

}  // namespace ondavel
