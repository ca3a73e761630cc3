#pragma once

#include "app/models/activity/red_packet_result.h"
#include "app/views/view_name.h"

namespace ondavel {

// What an opened red packet held, then the list of who got how much.
inline constexpr ViewName<RedPacketResult> RED_PACKET_VIEW{"RED_PACKET_VIEW"};

}  // namespace ondavel
