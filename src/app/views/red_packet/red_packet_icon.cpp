/*
 * Switches between two faces, the sign and the packet, whose animations all start in onCreate and
 * run on while hidden. showRedPacket is the one place that changes the face and, for the packet,
 * sets the timer that turns it back.
 */
#include "app/views/red_packet/red_packet_icon.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace ondavel {

RedPacketIcon::RedPacketIcon() : ViewBase(UI_FILE) {}

void RedPacketIcon::onCreate() {
    updateLayoutSize();
    _light = getUIChild("imgLight");
    _packet = getUIChild<Widget>("imgRedPacket");
    _tip = getUIChild<Text>("txtRedPacketTip");
    _sign = getUIChild("pnlTip");
    require(_light && _packet && _tip && _sign, "RedPacketIcon: the layout lacks a part");

    _light->runAction(forever(rotateBy(LIGHT_TURN, 360)));
    // The turns of 10, -20 and 10 degrees add up to zero, so the packet does not drift however
    // often the 0.6 second shake repeats.
    _packet->runAction(forever(sequence(rotateBy(SHAKE_STEP, SHAKE_ANGLE), rotateBy(2 * SHAKE_STEP, -2 * SHAKE_ANGLE),
                                        rotateBy(SHAKE_STEP, SHAKE_ANGLE))));
    _packet->setTouchEnabled(true);
    _packet->onClick([] { ctrls().get<ActivityCtrl>().openBag(); });
    _tip->setText(_T("RED_PACKET_DOING"));
    _tip->runAction(forever(sequence(fadeOut(TIP_FADE), fadeIn(TIP_FADE))));
    showRedPacket(false);
}

void RedPacketIcon::showRedPacket(bool packet) {
    _light->setVisible(packet);
    _packet->setVisible(packet);
    _sign->setVisible(!packet);
    // Dropping the old timer first lets a new packet start a full minute.
    cancelRevert();
    if (packet)
        _revert = engine().scheduler().after(lifetime(), PACKET_SHOWN, [this] {
            // This timer has fired, so its id is cleared before showRedPacket could cancel it.
            _revert = 0;
            showRedPacket(false);
        });
}

bool RedPacketIcon::showsPacket() const {
    return _packet->visible();
}

void RedPacketIcon::cancelRevert() {
    if (_revert) engine().scheduler().cancel(std::exchange(_revert, 0));
}

void RedPacketIcon::onExit() {
    cancelRevert();
    ViewBase::onExit();
}

}  // namespace ondavel
