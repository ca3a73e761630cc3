#pragma once

#include <functional>

namespace ondavel {

class FrameSurface;

struct FrameLoopOptions {
    double framesPerSecond = 60;
    // The longest step one frame takes, so that a stall (a debugger, a dragged window) is not replayed at once.
    double maxStep = 0.1;
    // The time between frames while nothing is drawn: the engine keeps running, slowly.
    double idleInterval = 0.1;
    // Waits that many seconds; none means the thread sleeps. A test advances its manual clock instead.
    std::function<void(double seconds)> sleep;
};

// Runs the frames: input, an engine step by the time that passed on the engine's clock, then drawing, at most
// `framesPerSecond` times a second by sleeping until each frame's deadline. A frame that throws is logged, and the
// loop goes on with the next.
class FrameLoop {
public:
    explicit FrameLoop(FrameSurface& surface, FrameLoopOptions options = {});

    // Runs until the surface reports a quit, `stop` is called or the engine is asked to quit.
    void run();
    // Ends `run` once the current frame is over; for calling from inside a frame.
    void stop() { _stopping = true; }

private:
    FrameSurface& _surface;
    FrameLoopOptions _options;
    bool _stopping = false;
};

}  // namespace ondavel
