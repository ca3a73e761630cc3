/*
 * Turns a decided result into one eased rotation of a pointer node, followed by a callback. run
 * takes the angle and the time from the two helpers, which can also be called alone.
 */
#include "app/views/component/pointer_wheel_spin.h"

#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/scene/node.h"

namespace ondavel {

double PointerWheelSpin::angle(const Params& params) {
    require(params.segments > 0 && params.won >= 1 && params.won <= params.segments,
            "PointerWheelSpin: the won segment is not on the wheel");
    const double sector = 360.0 / params.segments;
    // Segment 3 of 8 after 10 turns: 3600 + 45 * 2 + 22.5 = 3712.5 degrees. The half sector moves
    // the stop from the segment's edge to its centre.
    return 360.0 * params.turns + sector * (params.won - 1) + sector / 2;
}

double PointerWheelSpin::duration(const Params& params) {
    // 1.0 keeps the division from truncating: won = 4 at 10 turns gives 0.4 * 10.25 = 4.1 s. `won`
    // is not checked here; run calls angle first, which rejects 0.
    return params.timeUnit * (params.turns + 1.0 / params.won);
}

void PointerWheelSpin::run(Node& pointer, Params params) {
    const auto degrees = static_cast<float>(angle(params));
    // An earlier spin must end first, or its rotation would add to this one.
    pointer.stopAllActions();
    pointer.setRotation(0);
    // `done` may be moved out before or after duration runs, as duration reads only the numbers.
    pointer.runAction(sequence(sineInOut(rotateBy(duration(params), degrees)), call([done = std::move(params.done)] {
                                   if (done) done();
                               })));
}

}  // namespace ondavel
