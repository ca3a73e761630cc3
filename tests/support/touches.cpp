/*
 * Plays fingers on the global engine: each event goes straight to its touch dispatcher, and only
 * drag and run step the engine, so a tap begins and ends within one frame.
 */
#include "support/touches.h"

#include "engine/engine.h"
#include "engine/ui/touch_dispatcher.h"

namespace ondavel::test {

void touch(TouchPhase phase, Vec2 at, int id) {
    engine().touches().dispatch(TouchEvent{id, phase, at});
}

void tap(Vec2 at, int id) {
    touch(TouchPhase::began, at, id);
    touch(TouchPhase::ended, at, id);
}

void drag(Vec2 from, Vec2 to, int moves, double dt, bool release) {
    touch(TouchPhase::began, from);
    for (int i = 1; i <= moves; ++i) {
        engine().step(dt);
        touch(TouchPhase::moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
    if (release) touch(TouchPhase::ended, to);
}

void run(double seconds, double dt) {
    // The half-frame margin absorbs the rounding that builds up in t: one second at 1/60 gives 60
    // steps, not 61.
    for (double t = 0; t < seconds - dt / 2; t += dt) engine().step(dt);
}

}  // namespace ondavel::test
