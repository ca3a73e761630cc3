#pragma once

namespace ondavel {

// What a frame loop runs on: where input comes from and where frames go. The window in a real run.
class FrameSurface {
public:
    virtual ~FrameSurface() = default;
    // Hands on the input that came since the last call; false once the user has asked to quit.
    virtual bool pollInput() = 0;
    // False while there is nothing to draw on, as when the window is minimised.
    virtual bool canDraw() const = 0;
    // Draws the stage and shows it.
    virtual void present() = 0;
};

}  // namespace ondavel
