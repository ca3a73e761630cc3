#pragma once

namespace ondavel {

// What the room's controller may ask of the heads-up layer, which offers it: to stop firing by itself when the
// server no longer answers shots.
class FireControls {
public:
    virtual ~FireControls() = default;
    virtual void stopAutoFire() = 0;
    virtual void stopAim() = 0;
};

}  // namespace ondavel
