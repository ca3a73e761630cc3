#pragma once

namespace ondavel {

// What the heads-up layer asks of the red-packet icon (RED_PACKET_ICON): to show the packet to open, or the sign
// that the rain goes on.
class RedPacketFace {
public:
    virtual ~RedPacketFace() = default;
    virtual void showRedPacket(bool packet) = 0;
};

}  // namespace ondavel
