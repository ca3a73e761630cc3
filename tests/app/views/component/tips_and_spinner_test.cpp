// The tip queue's pacing and limit, the tip's box, and the request spinner shared by the counted callers and the
// session.
#include <gtest/gtest.h>

#include "app/views/component/notify_layer.h"
#include "app/views/component/request_overlay.h"
#include "app/views/component/tip.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// Tips on screen, oldest first.
std::vector<Tip*> shown(NotifyLayer& layer) {
    // The pointers are borrowed from the layer, which removes a tip once it has risen, so a list
    // taken before time runs may hold dead tips. Callers ask again after each run.
    std::vector<Tip*> tips;
    for (const auto& child : layer.children())
        if (auto* tip = dynamic_cast<Tip*>(child.get())) tips.push_back(tip);
    return tips;
}

}  // namespace

TEST(NotifyLayer, TipsStartHalfASecondApartAndRise) {
    test::AppFixture app;
    NotifyLayer& layer = app.viewMgr().notifyLayer();
    app.viewMgr().showTip({.text = "一"});
    app.viewMgr().showTip({.text = "二"});
    ASSERT_EQ(shown(layer).size(), 1U);
    EXPECT_TRUE(layer.timerRunning());
    EXPECT_EQ(shown(layer)[0]->position(), Vec2(512, 288));
    // 0.45 s falls just short of the interval and the next 0.1 s passes it, so the second tip must
    // start between 0.45 and 0.55 s.
    test::run(0.45);
    EXPECT_EQ(shown(layer).size(), 1U);
    test::run(0.1);
    ASSERT_EQ(shown(layer).size(), 2U);
    EXPECT_EQ(shown(layer)[1]->position().x, 512);  // a burst starts at the centre, one after another

    test::run(1.0);  // the first has lived 1.55 s: gone, 160 units up
    ASSERT_EQ(shown(layer).size(), 1U);
    // Now 2.05 s in: nothing waits any more. The timer itself is only required to have stopped by
    // 2.55 s.
    test::run(0.5);
    EXPECT_EQ(layer.queued(), 0U);
    test::run(0.5);
    EXPECT_FALSE(layer.timerRunning());
}

TEST(NotifyLayer, ASixthTipIsDroppedWhileFiveAreQueued) {
    test::AppFixture app;
    NotifyLayer& layer = app.viewMgr().notifyLayer();
    // All six calls come before any frame runs, so no time passes in which the queue could drain
    // between them.
    for (int i = 0; i < 6; ++i) app.viewMgr().showTip({.text = std::to_string(i)});
    EXPECT_EQ(layer.queued(), 5U);
    int most = 0;
    // Five seconds of single frames: the count is taken after each one, so a brief peak between
    // two longer steps can't be missed.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        app.engine().step(1.0 / 60);
        most = std::max(most, static_cast<int>(shown(layer).size()));
    }
    EXPECT_EQ(layer.queued(), 0U);
    EXPECT_LE(most, 5);
}

TEST(NotifyLayer, ATipMovesUpAndEndsWhereItStarted160Higher) {
    test::AppFixture app;
    app.viewMgr().showTip({.text = "成功"}, Vec2{300, 100});
    Tip* tip = shown(app.viewMgr().notifyLayer()).front();
    // This Ref does not keep the tip alive: it turns false when the tip is destroyed, so the end
    // of the test never touches a dangling pointer.
    Ref<Node> ref = tip;
    test::run(1.38);
    ASSERT_TRUE(ref);
    // It started at y 100 and rises 160, so it ends at 260. At 1.38 s it is nearly there and
    // nearly faded out.
    EXPECT_NEAR(tip->y(), 260, 3);  // nearly at the end of its rise
    EXPECT_LT(tip->opacity(), 20);
    test::run(0.1);
    EXPECT_FALSE(ref);
}

TEST(Tip, BoxFitsTheTextWithinTheScreenAndNotBelowItsMinimum) {
    test::AppFixture app;
    const Tip small({.text = "好"});
    EXPECT_EQ(small.background().size(), Size(300, 50));
    const Tip wide({.text = std::string(200, 'W')});
    // Two hundred letters are far wider than the screen: the text is held to 1024 and the box is
    // 100 wider, 1124 in all.
    EXPECT_FLOAT_EQ(wide.background().size().width, 1024 + 100);
}

TEST(RequestOverlay, ShownTwiceSpinsOnceAndBlocksTouchesBeneath) {
    test::AppFixture app;
    auto& button = app.viewMgr().layer(ViewMgr::Layer::alert).add<Button>("common/btn_2_normal.png");
    button.setPosition(500, 280);
    int clicks = 0;
    button.onClick([&] { ++clicks; });
    // Taken once in world coordinates, so both taps hit the same point and only the overlay's
    // state differs between them.
    const Vec2 on = button.worldBox().center();

    RequestOverlay& overlay = app.viewMgr().getRequestView();
    EXPECT_FALSE(overlay.visible());
    overlay.hide();  // hidden already: nothing
    overlay.show();
    overlay.show();
    // A second rotation added by the second show would double the speed: 0.25 s would then turn
    // the spinner 180 degrees and not 90.
    EXPECT_EQ(overlay.spinner().runningActionCount(), 1U);
    test::tap(on);
    EXPECT_EQ(clicks, 0);
    test::run(0.25);
    EXPECT_NEAR(overlay.spinner().rotation(), 90, 1);
    overlay.hide();
    EXPECT_EQ(overlay.spinner().runningActionCount(), 0U);
    test::tap(on);
    // Exactly one click: the blocked tap was swallowed, not kept and delivered after the overlay
    // went away.
    EXPECT_EQ(clicks, 1);
}

TEST(RequestOverlay, CountedWaitersAndTheSessionShareOneOverlay) {
    test::AppFixture app;
    ViewMgr& views = app.viewMgr();
    RequestOverlay& overlay = views.getRequestView();
    views.showRequest();
    views.showRequest();
    views.hideRequest();
    EXPECT_TRUE(overlay.visible());
    views.hideRequest();
    EXPECT_FALSE(overlay.visible());
    // One hide too many leaves the count at 0. If it fell to -1, the next showRequest would only
    // bring it back to 0.
    views.hideRequest();
    EXPECT_EQ(views.requestCount(), 0);

    // The session hides it at its own reply, though a counted waiter remains.
    views.showRequest();
    // Calls through this interface reach the overlay directly and leave the count alone.
    RequestView& session = overlay;
    session.show();
    session.hide();
    EXPECT_FALSE(overlay.visible());
    EXPECT_EQ(views.requestCount(), 1);
}

}  // namespace ondavel
