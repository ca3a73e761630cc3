#pragma once

#include "app/views/activity/red_packet_face.h"
#include "app/views/activity/red_packet_icon_name.h"
#include "app/views/view_base.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class Text;
class Widget;

// The red-packet rain's icon over the fishing screen, without a mask. Its sign face says the rain goes on; its
// packet face shakes a red packet in a turning light for at most a minute after packets were handed out, and a tap
// on the packet opens one.
class RedPacketIcon : public ViewBase, public RedPacketFace {
public:
    static constexpr const char* UI_FILE = "ui/red_packet_icon.csb";
    static constexpr double LIGHT_TURN = 4;
    static constexpr float SHAKE_ANGLE = 10;
    static constexpr double SHAKE_STEP = 0.15;
    static constexpr double TIP_FADE = 1;
    // The packet face turns back to the sign this long after packets were handed out.
    static constexpr double PACKET_SHOWN = 60;

    RedPacketIcon();
    void onCreate() override;

    void showRedPacket(bool packet) override;
    bool showsPacket() const;

protected:
    void onExit() override;

private:
    void cancelRevert();

    Node* _light = nullptr;
    Widget* _packet = nullptr;
    Text* _tip = nullptr;
    // The sign: the pulsing tip on its plate.
    Node* _sign = nullptr;
    TimerId _revert = 0;
};

}  // namespace ondavel
