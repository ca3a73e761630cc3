#pragma once

#include "app/views/activity/red_packet_icon_name.h"
#include "app/views/red_packet/red_packet_view_name.h"

namespace ondavel {

class GalleryStage;

// A packet of 8888 gold, then the list of the rain's winners as a further picture.
RedPacketResult redPacketSample(GalleryStage& stage);
// The rain's sign, then the packet to open as a further picture.
NoParams redPacketIconSample(GalleryStage& stage);

}  // namespace ondavel
