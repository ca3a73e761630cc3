// The pointer spin: ten whole turns onto the centre of the won segment, in a time that shrinks with the segment.
#include "app/views/component/pointer_wheel_spin.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// The first three fields go into the spin, with won counted from 1; the last two are the results
// expected from them.
struct SpinCase {
    int segments;
    int won;
    double timeUnit;
    double degrees;
    double seconds;
};

TEST(PointerWheelSpin, StopsOnTheWonSegmentsCentreAfterTenTurns) {
    test::AppFixture app;
    // Ten turns are 3600 degrees, plus the middle of the won segment: for 8 segments, the first
    // adds 22.5 and the eighth 337.5. The time is ten units plus a share of one more that shrinks
    // from a whole unit for the first segment to one segment's part for the last, so 4.4 falls to
    // 4.05.
    for (const SpinCase& c : {SpinCase{8, 1, 0.4, 3622.5, 4.4}, SpinCase{8, 8, 0.4, 3937.5, 4.05},
                              SpinCase{12, 1, 0.5, 3615, 5.5}, SpinCase{12, 12, 0.5, 3945, 5.0 + 0.5 / 12}}) {
        SCOPED_TRACE(testing::Message() << c.segments << " segments, won " << c.won);
        Node& pointer = app.root().add<Node>();
        // An odd starting angle shows that run() resets the pointer to 0, without which it would
        // stop 123 degrees off.
        pointer.setRotation(123);
        int done = 0;
        const PointerWheelSpin::Params params{
            .segments = c.segments, .won = c.won, .timeUnit = c.timeUnit, .done = [&done] { ++done; }};
        EXPECT_DOUBLE_EQ(PointerWheelSpin::angle(params), c.degrees);
        EXPECT_NEAR(PointerWheelSpin::duration(params), c.seconds, 1e-9);
        PointerWheelSpin::run(pointer, params);
        EXPECT_EQ(pointer.rotation(), 0);

        test::run(c.seconds / 2);
        // Eased in and out: half the time, half the angle.
        EXPECT_NEAR(pointer.rotation(), c.degrees / 2, 20);
        // Stops 0.05 s before the end, and the next run goes 0.05 s past it, so the callback is
        // pinned to the end. The extra second after that shows it does not come twice.
        test::run(c.seconds / 2 - 0.05);
        EXPECT_EQ(done, 0);
        test::run(0.1);
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(pointer.rotation(), c.degrees, 0.01);
        test::run(1);
        EXPECT_EQ(done, 1);
        pointer.removeFromParent();
    }
}

TEST(PointerWheelSpin, NeverCallsBackOncePointerIsGone) {
    test::AppFixture app;
    Node& pointer = app.root().add<Node>();
    bool done = false;
    PointerWheelSpin::run(pointer, {.won = 3, .done = [&done] { done = true; }});
    test::run(1);
    // Removed in the middle of the spin, the pointer takes its pending callback with it.
    pointer.removeFromParent();
    test::run(5);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace ondavel
