// The kit's windows as a person sees them, drawn offscreen from the built resources. Each picture is left in
// build/<preset>/shots/ to be looked at; the checks here catch a window that draws nothing or a flat box.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "app/views/component/alert_view.h"
#include "app/views/component/game_loading_view_name.h"
#include "app/views/component/loading_bar.h"
#include "app/views/component/loading_view.h"
#include "app/views/component/request_overlay.h"
#include "app/views/component/rule_view_name.h"
#include "config/rule_config.h"
#include "engine/render/image_file.h"
#include "engine/ui/list_view.h"
#include "support/app/app_fixture.h"
#include "support/gl_fixture.h"
#include "support/paths.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// GlTest supplies the engine and AppFixture is built on it, so what the view manager opens is
// drawn on the stage that drawFrame() reads. Each test opens something, lets time run where needed
// and calls shoot().
class KitDrawing : public test::GlTest {
protected:
    // Draws the stage, leaves it as shots/NAME.png, and checks that the area shows many colours, not a flat box.
    Image shoot(const std::string& name, Rect area = {0, 0, 1024, 576}) {
        Image image = drawFrame();
        const auto folder = test::buildDir() / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(savePng(image, (folder / (name + ".png")).string()));
        std::set<uint32_t> colours;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.maxY()); y += 4)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.maxX()); x += 4) {
                const Color4 c = pixel(image, x, y);
                // Packs red, green and blue into one number, so (255, 201, 51) becomes 0xFFC933.
                // Alpha is left out, as it would count equal colours twice.
                colours.insert(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
            }
        EXPECT_GT(colours.size(), 40U) << name << " looks flat";
        return image;
    }

    test::AppFixture app{engine};
};

}  // namespace

TEST_F(KitDrawing, MessageBoxes) {
    app.viewMgr().alert({.title = "<font color=#ffc933>提示</font>", .content = "服务器正在维护,请稍后再试。"});
    shoot("message_box_info", {290, 150, 444, 276});
    app.viewMgr().closeAll();
    // A closed window stays until the end of its frame, so a moment has to pass or the first box
    // could still be in the second picture.
    test::run(0.1);
    app.viewMgr().alert({.type = AlertViewType::CONFIRM,
                         .title = "<font color=#ffc933>购买</font>确认",
                         .content = "确定花费<font color=#00ff00>5000</font>金币购买吗？"});
    shoot("message_box_confirm", {290, 150, 444, 276});
}

TEST_F(KitDrawing, ThreeTips) {
    // All three are raised at the same moment, so the picture shows how they share the space, with
    // plain and coloured text mixed.
    for (const char* text : {"领取成功", "<font color=#ffc933>金币</font>不足,请前往商城购买", "网络连接已断开"})
        app.viewMgr().showTip({.text = text});
    test::run(1.1);
    shoot("tips", {300, 250, 424, 250});
}

TEST_F(KitDrawing, RequestSpinner) {
    app.viewMgr().showRequest();
    test::run(0.2);
    shoot("request_spinner", {440, 220, 144, 136});
}

TEST_F(KitDrawing, AwardPopups) {
    app.viewMgr().showAwards({.awards = {{.goodsId = 1, .amount = 5000}}});
    test::run(1);
    shoot("award_one", {312, 88, 400, 400});
    app.viewMgr().closeAll();
    test::run(0.1);
    // Five entries cover the wide row, so the sampled area is 800 across instead of 400. The
    // fourth names its icon and text directly instead of a goods id, and goods 1 appears twice
    // with different amounts.
    app.viewMgr().showAwards({.awards = {{.goodsId = 1, .amount = 20000},
                                         {.goodsId = 2, .amount = 5},
                                         {.goodsId = 3, .amount = 1},
                                         {.icon = "chest", .name = "宝箱"},
                                         {.goodsId = 1, .amount = 800}}});
    test::run(1.2);
    shoot("award_five", {112, 188, 800, 200});
}

TEST_F(KitDrawing, RulesThatScroll) {
    for (const char* key : {"lottery_1", "hunt_1"}) {
        const RuleConfig* row = _C<RuleConfig>().find(key);
        // Stops the test before a missing row is dereferenced.
        ASSERT_NE(row, nullptr);
        app.viewMgr().show(RULE_VIEW, {.title = row->name, .content = row->content});
        shoot(std::string("rules_") + key, {260, 60, 504, 456});
        app.viewMgr().closeAll();
        test::run(0.1);
    }
}

TEST_F(KitDrawing, LoadingScreenAtFortyPercent) {
    // show() returns the base type, and this cast is not checked at run time. It holds only while
    // GAME_LOADING_VIEW is registered for a LoadingView.
    auto& view = static_cast<LoadingView&>(app.viewMgr().show(GAME_LOADING_VIEW));
    // The 40% in the title is plain text; the bar moves only through setPercent(), so the two are
    // set separately and have to agree.
    view.setTitle("正在进入渔场40%");
    view.setPercent(40);
    test::run(0.5);
    shoot("loading_40");
}

TEST_F(KitDrawing, LoadingBarShowsTheLeftShareOfItsImage) {
    // Added straight to the stage, without a window, so nothing else covers the sampled row.
    auto& bar = engine.stage().add<LoadingBar>(LoadingBarParams{.image = "common/loading_bar.png", .size = {536, 22}});
    bar.setPosition(512, 100);
    bar.setPercent(25);
    const Image image = drawFrame();
    // The bar is centred on 512, so its left edge is 244. A quarter of 536 is 134, which puts the
    // cut at 378: the samples at 364 and 394 lie on either side of it, and 644 is far into the
    // empty part.
    const int left = 512 - 268;
    // The leftmost 134 units show the bar; the rest shows what lies behind.
    EXPECT_GT(pixel(image, left + 120, 100).r, 150);
    EXPECT_LT(pixel(image, left + 150, 100).r, 30);
    EXPECT_LT(pixel(image, left + 400, 100).r, 30);
    bar.setPercent(100);
    // The earlier image is a finished picture, so a new frame has to be drawn to see the full bar.
    EXPECT_GT(pixel(drawFrame(), left + 400, 100).r, 150);
}

}  // namespace ondavel
