#pragma once

#include "app/views/vip_room/vip_room_view_name.h"

namespace ondavel {

class GalleryStage;

// Five private rooms, locked and open, with seats taken, seen from a public room; the create panel with its
// drop-down open and the password panel as further pictures.
VipRoomViewParams vipRoomSample(GalleryStage& stage);

}  // namespace ondavel
