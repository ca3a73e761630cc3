/*
 * Each pass polls input, steps the engine and draws, then sleeps until a deadline that advances by
 * fixed intervals, so small delays do not add up. The three stages are guarded separately, so a
 * failure in one does not skip the others.
 */
#include "engine/platform/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/frame_surface.h"

namespace ondavel {

FrameLoop::FrameLoop(FrameSurface& surface, FrameLoopOptions options)
    : _surface(surface), _options(std::move(options)) {
    require(_options.framesPerSecond > 0 && _options.idleInterval > 0 && _options.maxStep > 0,
            "FrameLoop: the frame rate, the idle interval and the longest step must be positive");
    if (!_options.sleep)
        _options.sleep = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
}

void FrameLoop::run() {
    Clock& clock = engine().clock();
    _stopping = false;
    double last = clock.now();
    double deadline = last;
    while (!_stopping && !engine().quitting()) {
        // Starts true, so input polling that throws is not mistaken for a quit.
        bool open = true;
        guarded("input", [&] { open = _surface.pollInput(); });
        if (!open) break;

        const double now = clock.now();
        // With a maxStep of 0.1, a gap of 0.25 seconds steps 0.1 and the rest is dropped; a clock
        // set back steps 0.
        const double dt = std::clamp(now - last, 0.0, _options.maxStep);
        last = now;
        guarded("frame", [&] { engine().step(dt); });

        bool drawing = false;
        guarded("drawing", [&] {
            drawing = _surface.canDraw();
            if (drawing) _surface.present();
        });

        const double interval = drawing ? 1.0 / _options.framesPerSecond : _options.idleInterval;
        deadline += interval;
        const double end = clock.now();
        // Catch up on a late frame by skipping the wait; after a long stall, start the schedule afresh.
        if (end - deadline > interval) deadline = end;
        if (deadline > end && !_stopping && !engine().quitting()) _options.sleep(deadline - end);
    }
}

}  // namespace ondavel
