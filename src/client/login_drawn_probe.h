#pragma once

#include "engine/platform/frame_surface.h"

namespace ondavel {

// The window's frames, and one line "login drawn" on the standard output once the first frame that shows the login
// screen has been presented: the end mark of a start-up timing taken from outside the program.
class LoginDrawnProbe final : public FrameSurface {
public:
    explicit LoginDrawnProbe(FrameSurface& surface) : _surface(surface) {}

    bool pollInput() override { return _surface.pollInput(); }
    bool canDraw() const override { return _surface.canDraw(); }
    void present() override;

private:
    FrameSurface& _surface;
    bool _told = false;
};

}  // namespace ondavel
