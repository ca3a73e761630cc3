// The view manager's kit services over the real overlays: error tips, the guide overlay, and handlers that tear the
// stage down while they run.
#include <gtest/gtest.h>

#include "app/views/component/award_view_name.h"
#include "app/views/component/notify_layer.h"
#include "app/views/component/request_overlay.h"
#include "app/views/component/tip.h"
#include "app/views/view_mgr.h"
#include "lib/rich_text/html_label.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// A guide overlay that remembers the step it was made with.
class StepOverlay : public ViewBase {
public:
    explicit StepOverlay(int step) : step(step) {}
    int step;
};

// Takes the first Tip among the notify layer's children, skipping other nodes. With no tip up it
// returns an empty string, so a comparison fails instead of reading through null.
std::string firstTipText(ViewMgr& views) {
    for (const auto& child : views.notifyLayer().children())
        if (auto* tip = dynamic_cast<Tip*>(child.get())) return tip->label().getString();
    return {};
}

}  // namespace

TEST(ViewMgrServices, ErrorMessagesShowTheirTextOrTheirCode) {
    test::AppFixture app;
    // No text belongs to this code here, so the tip falls back to the number in decimal: 0xFFF1
    // reads 65521.
    app.viewMgr().showErrorMsg(0xFFF1);
    EXPECT_EQ(firstTipText(app.viewMgr()), "65521");
}

TEST(ViewMgrServices, TheGuideOverlayIsMadeOnceUntilRemoved) {
    test::AppFixture app;
    ViewMgr& views = app.viewMgr();
    int made = 0;
    views.setGuideFactory([&](int step) {
        ++made;
        return make<StepOverlay>(step);
    });
    views.showGuide(1);
    auto* guide = dynamic_cast<StepOverlay*>(views.getGuide());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->parent(), &views.layer(ViewMgr::Layer::guide));
    views.hideGuide();
    EXPECT_FALSE(guide->visible());
    // Hiding keeps the instance, so this call only shows it again. The factory does not run, and
    // the overlay still holds step 1, not 2.
    views.showGuide(2);
    EXPECT_EQ(views.getGuide(), guide);
    EXPECT_EQ(guide->step, 1);
    EXPECT_TRUE(guide->visible());

    views.removeGuide();
    views.removeGuide();  // none: nothing
    EXPECT_EQ(views.getGuide(), nullptr);
    views.showGuide(3);
    EXPECT_EQ(dynamic_cast<StepOverlay*>(views.getGuide())->step, 3);
    // Steps 1 and 3 each ran the factory, the latter because the guide had been removed; step 2
    // reused the first overlay.
    EXPECT_EQ(made, 2);
    // Rebuilding the layers must also forget the guide, or getGuide would return an overlay from
    // the old stage.
    views.init();
    EXPECT_EQ(views.getGuide(), nullptr);
}

TEST(ViewMgrServices, AnAwardCallbackMayClearTheStage) {
    test::AppFixture app;
    ViewMgr& views = app.viewMgr();
    // The callback runs init while the award is still being handled, so the code that called it
    // must not rely on the old layers afterwards.
    views.showAwards({.awards = {{.goodsId = 1, .amount = 1}}, .callback = [&] { views.init(); }});
    test::run(0.7);
    test::tap({512, 288});
    test::run(3);
    EXPECT_EQ(views.getViewByName(AWARD_VIEW), nullptr);
    // The request overlay must be there and hidden after init, not merely the award gone.
    EXPECT_FALSE(views.getRequestView().visible());
}

}  // namespace ondavel
