// The loading screen: its bar and spark, its title, its rotating tips; and the stand-alone stencil bar.
#include "app/views/component/loading_view.h"

#include <set>

#include <gtest/gtest.h>

#include "app/views/component/game_loading_view_name.h"
#include "app/views/component/loading_bar.h"
#include "config/loading_tip.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/progress_bar.h"
#include "lib/rich_text/html_label.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {

TEST(LoadingView, PercentMovesTheSparkAlongTheBar) {
    test::AppFixture app;
    auto& view = static_cast<LoadingView&>(app.viewMgr().show(GAME_LOADING_VIEW));
    // Heights count from the middle of a 576 high screen: the bar is at -238, the title at -213
    // and the tip at -263.
    const float barY = -576.0F / 2 + 50;
    EXPECT_FLOAT_EQ(view.bar().y(), barY);
    EXPECT_FLOAT_EQ(view.title().y(), barY + 25);
    EXPECT_FLOAT_EQ(view.tip().y(), barY - 25);
    for (float percent : {0.0F, 50.0F, 100.0F}) {
        view.setPercent(percent);
        EXPECT_FLOAT_EQ(view.bar().percent(), percent);
        // The spark is placed in the bar's own space from its left edge, so at 50 percent it
        // stands at half the width.
        EXPECT_FLOAT_EQ(view.spark().x(), percent * view.bar().size().width / 100);
    }
    view.setTitle("正在进入渔场40%");
    EXPECT_EQ(view.title().getString(), "<font outline=#000000,1 >正在进入渔场40%</font>");
}

TEST(LoadingView, ATipOfTheTableShowsAtOnceAndEveryThreeSeconds) {
    test::AppFixture app;
    std::set<std::string> texts;
    // The view wraps its texts in an outline tag, so the table's texts are wrapped the same way
    // before they are compared.
    for (const LoadingTip& tip : _C<LoadingTip>()) texts.insert("<font outline=#000000,1 >" + tip.content + "</font>");
    // A set drops duplicates, so 7 also means that no two tips share a text.
    ASSERT_EQ(texts.size(), 7U);
    auto& view = static_cast<LoadingView&>(app.viewMgr().show(GAME_LOADING_VIEW));
    std::set<std::string> seen;
    // The first look comes before any time has passed, then one every 3 seconds. The same tip may
    // come up again, so more than one distinct text is all that can be asked.
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(texts.contains(view.tip().getString())) << view.tip().getString();
        seen.insert(view.tip().getString());
        test::run(3);
    }
    EXPECT_GT(seen.size(), 1U);
    // Closed, it changes no more.
    app.viewMgr().close(GAME_LOADING_VIEW);
    // Taken while the closed view still exists, it turns empty once the frame has removed the
    // view. The 6 seconds that follow cover two tip changes, which must not touch the view that is
    // gone.
    Ref<Node> ref = &view;
    test::run(0.1);
    EXPECT_FALSE(ref);
    test::run(6);
}

TEST(LoadingBar, PercentIsClampedAndShowsThatShareFromTheLeft) {
    test::AppFixture app;
    // Lives outside the node tree, as only the stored value matters here: -5 is held to 0 and 130
    // to 100.
    LoadingBar bar({.image = "common/loading_bar.png", .size = {536, 22}});
    EXPECT_EQ(bar.getPercent(), 0);
    bar.setPercent(-5);
    EXPECT_EQ(bar.getPercent(), 0);
    bar.setPercent(130);
    EXPECT_EQ(bar.getPercent(), 100);
    bar.setPercent(25);
    EXPECT_EQ(bar.getPercent(), 25);
}

}  // namespace ondavel
