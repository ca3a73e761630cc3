#pragma once

#include "app/views/catch_fish/fire_controls.h"

namespace ondavel {

class Node;

// What the fishing scene asks of the heads-up layer it shows over itself (CATCH_FISH_UI): a step every frame, and the
// own seat's turning cannon panel, which carries the berserk overlay. The layer is a view, so the scene adds the
// freeze overlay to it directly, beneath its widgets.
class CatchFishHud : public FireControls {
public:
    // Every frame, with the frame's time in seconds.
    virtual void update(double dt) = 0;
    // The panel of the own cannon that turns with it (`pnlRotate` of the own seat); none before the room is filled.
    virtual Node* getSelfRotatePanel() = 0;
};

}  // namespace ondavel
