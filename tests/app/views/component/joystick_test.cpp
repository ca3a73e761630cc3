// The movement stick under real touches: where the stick goes and what angle it reports, the floating kind's
// jump, refused and unreported touches, and disabling it mid-touch.
#include "app/views/component/joystick.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

constexpr double PI = std::numbers::pi;

// One call of the listener. The angle is empty when the stick reports a touch without a direction,
// as at its end.
struct Report {
    TouchPhase phase;
    std::optional<double> angle;
};

class JoystickTest : public ::testing::Test {
protected:
    // Returns a fresh set each time, so a test can alter its copy. The listener captures the
    // fixture and appends to reports, which makes the number of reports a count of listener calls.
    Joystick::Params params() {
        return {.normal = "component/joystick_stick.png",
                .background = "component/joystick_bg.png",
                .listener = [this](const TouchEvent& e, std::optional<double> a) { reports.push_back({e.phase, a}); },
                .maxStickRadius = 50};
    }
    // A fixed stick whose rest is (60, 60) of its own space: the base is 160 wide, its centre (80, 80).
    Joystick& fixed(Joystick::Params p) {
        // Moves the rest from the base's centre (80, 80) to (60, 60). The tests give points in the
        // stick's own space and convert them with toWorld(), so the position 300, 300 never enters
        // the expected numbers.
        p.center = {-20, -20};
        auto& stick = app.root().add<Joystick>(std::move(p));
        stick.setPosition(300, 300);
        return stick;
    }
    // Moves only the clock, far enough that the next move is no longer held back as too soon after
    // the last report.
    void later() { app.clock()->advance(0.1); }

    test::AppFixture app;
    std::vector<Report> reports;
};

TEST_F(JoystickTest, SteersToTheRimAndReportsTheAngle) {
    auto& stick = fixed(params());
    EXPECT_EQ(stick.opacity(), 0);
    test::touch(TouchPhase::began, stick.toWorld({150, 60}));
    EXPECT_TRUE(stick.isTouching());
    EXPECT_EQ(stick.opacity(), 255);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NEAR(*reports[0].angle, 0, 1e-6);
    // The touch is 90 to the right of the rest, but the radius holds the stick to 50, which would
    // be x = 110. The widget sits 6 to the left of that, as it does after the upward move, where x
    // is 54 rather than 60.
    EXPECT_NEAR(stick.getStickWidget().position().x, 104, 1e-3);
    EXPECT_NEAR(stick.getStickWidget().position().y, 60, 1e-3);

    // At the very time of the last report a move is not reported, though the stick follows.
    test::touch(TouchPhase::moved, stick.toWorld({60, 200}));
    EXPECT_EQ(reports.size(), 1U);
    EXPECT_NEAR(stick.getStickWidget().position().x, 54, 1e-3);
    EXPECT_NEAR(stick.getStickWidget().position().y, 110, 1e-3);
    later();
    // The same point again, now with time passed, so it is reported. It lies straight above the
    // rest at (60, 60), hence a quarter turn.
    test::touch(TouchPhase::moved, stick.toWorld({60, 200}));
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_NEAR(*reports[1].angle, PI / 2, 1e-6);

    test::touch(TouchPhase::ended, stick.toWorld({60, 200}));
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_EQ(reports[2].phase, TouchPhase::ended);
    EXPECT_FALSE(reports[2].angle);
    EXPECT_FALSE(stick.isTouching());
    EXPECT_EQ(stick.opacity(), 0);
    EXPECT_EQ(stick.getStickWidget().position(), (Vec2{60, 60}));
}

TEST_F(JoystickTest, WithoutMovingAMoveIsReportedWithNoAngle) {
    auto p = params();
    p.canMove = false;
    p.normalScale = 0.5F;
    auto& stick = fixed(std::move(p));
    EXPECT_FLOAT_EQ(stick.scaleX(), 0.5F);
    // The world point is worked out before the touch begins, while the stick is still at half
    // scale. The move below is converted at full scale, because touching has enlarged it by then.
    test::touch(TouchPhase::began, stick.toWorld({80, 150}));
    EXPECT_FLOAT_EQ(stick.scaleX(), 1);
    // Taken after the touch began, since only the move is required to leave the stick where it is.
    const Vec2 put = stick.getStickWidget().position();
    later();
    test::touch(TouchPhase::moved, stick.toWorld({150, 80}));
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_FALSE(reports[1].angle);
    EXPECT_EQ(stick.getStickWidget().position(), put);
    test::touch(TouchPhase::cancelled, stick.toWorld({150, 80}));
    EXPECT_FLOAT_EQ(stick.scaleX(), 0.5F);
}

TEST_F(JoystickTest, ASecondFingerIsRefusedAndDisablingEndsTheTouch) {
    auto& stick = fixed(params());
    // handleTouch() is called directly here because its return value and the finger ids matter.
    // The second finger gets false, causes no report and does not pull the stick from 104.
    stick.handleTouch({.id = 1, .phase = TouchPhase::began, .position = stick.toWorld({150, 60})});
    EXPECT_FALSE(stick.handleTouch({.id = 2, .phase = TouchPhase::began, .position = stick.toWorld({60, 150})}));
    EXPECT_EQ(reports.size(), 1U);
    EXPECT_NEAR(stick.getStickWidget().position().x, 104, 1e-3);

    // Finger 1 is never lifted. Disabling has to end the touch itself and tell the listener, or
    // the one steering by the reports would go on moving.
    stick.setEnabled(false);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[1].phase, TouchPhase::ended);
    EXPECT_FALSE(stick.isTouching());
    EXPECT_EQ(stick.opacity(), 0);
    // While disabled, a whole touch leaves the count at 2. Once enabled again, a new finger is
    // accepted even though finger 1 sent no end.
    test::touch(TouchPhase::began, stick.toWorld({150, 60}), 3);
    test::touch(TouchPhase::ended, stick.toWorld({150, 60}), 3);
    EXPECT_EQ(reports.size(), 2U);
    stick.setEnabled(true);
    test::touch(TouchPhase::began, stick.toWorld({150, 60}), 4);
    EXPECT_EQ(reports.size(), 3U);
    // An end it never saw begin is ignored.
    auto& other = fixed(params());
    EXPECT_FALSE(other.handleTouch({.id = 9, .phase = TouchPhase::ended, .position = {}}));
}

TEST_F(JoystickTest, AFloatingStickJumpsToTheTouchButKeepsInsideTheLowerLeftEdges) {
    auto& area = app.root().add<Node>();
    area.setSize(600, 400);
    area.setPosition(100, 50);
    auto p = params();
    p.parent = &area;
    // The floating kind attaches itself to params.parent, so the area must exist first. Touches
    // are then given in the area's space.
    auto& stick = Joystick::createFloating(std::move(p));
    EXPECT_EQ(stick.parent(), &area);
    test::touch(TouchPhase::began, area.toWorld({10, 10}));
    // The base is 160 wide, so its centre may come no nearer than 80 to the left and lower edges:
    // (10, 10) becomes (80, 80). The later touch at (500, 300) is clear of them and is taken as it
    // is.
    EXPECT_EQ(stick.position(), (Vec2{80, 80}));
    ASSERT_EQ(reports.size(), 1U);
    // The first touch only places a floating stick, so it is reported without an angle.
    EXPECT_FALSE(reports[0].angle);
    test::touch(TouchPhase::ended, area.toWorld({10, 10}));
    test::touch(TouchPhase::began, area.toWorld({500, 300}));
    EXPECT_EQ(stick.position(), (Vec2{500, 300}));
    EXPECT_EQ(stick.getWidgetByName("btnStick"), &stick.getStickWidget());
    EXPECT_EQ(stick.getWidgetByName(""), nullptr);
    // The stick's area outlives it: its touches then reach no one.
    stick.removeFromParent();
    test::run(0.1);
    test::touch(TouchPhase::moved, area.toWorld({520, 300}));
    // Began, ended and began made three; the move after removal adds none.
    EXPECT_EQ(reports.size(), 3U);
}

}  // namespace
}  // namespace ondavel
