#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The private-room list asks the server for its rooms at each opening.
struct VipRoomViewParams {};

// The private rooms: the open ones as cards, the create panel and the password panel.
inline constexpr ViewName<VipRoomViewParams> VIP_ROOM_VIEW{"VIP_ROOM_VIEW"};

}  // namespace ondavel
