// Buttons, check boxes, sliders, progress bars, panels and texts: their states and what touches do to them.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/touches.h"

namespace ondavel {
namespace {

using test::drag;
using test::run;
using test::tap;
using test::touch;

}  // namespace

TEST(Button, ZoomsWhilePressedAndClicksOnlyWhenEnabled) {
    Engine engine;
    // The engine must exist before the widget: the stage owns the button, and the touches and time
    // of this test reach it through that engine.
    auto& button = engine.stage().add<Button>();
    button.setSize(100, 40);
    int clicks = 0;
    button.onClick([&] { ++clicks; });
    touch(TouchPhase::began, {50, 20});
    // Half the zoom time leaves the zoom strictly between the two sizes, so the change is animated
    // and not a jump. The next run brings the total to one and a half times kZoomSeconds, and the
    // zoom stops at kPressedZoom without going past it.
    run(Button::kZoomSeconds / 2);
    EXPECT_GT(button.zoom(), 1.0F);
    EXPECT_LT(button.zoom(), Button::kPressedZoom);
    run(Button::kZoomSeconds);
    EXPECT_FLOAT_EQ(button.zoom(), Button::kPressedZoom);
    touch(TouchPhase::moved, {500, 20});  // off the button: back to its size
    run(Button::kZoomSeconds * 2);
    EXPECT_FLOAT_EQ(button.zoom(), 1.0F);
    touch(TouchPhase::ended, {500, 20});
    EXPECT_EQ(clicks, 0);

    tap({50, 20});
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    // A press on a disabled button starts no zoom, and its release adds no click, so the count
    // stays at 1.
    touch(TouchPhase::began, {50, 20});
    run(Button::kZoomSeconds * 2);
    EXPECT_FLOAT_EQ(button.zoom(), 1.0F);
    touch(TouchPhase::ended, {50, 20});
    EXPECT_EQ(clicks, 1);

    button.setEnabled(true);
    button.setPressZoom(false);
    touch(TouchPhase::began, {50, 20});
    run(Button::kZoomSeconds * 2);
    EXPECT_FLOAT_EQ(button.zoom(), 1.0F);
    touch(TouchPhase::ended, {50, 20});
    EXPECT_EQ(clicks, 2);
}

TEST(CheckBox, ATapTogglesItAndSaysSo) {
    Engine engine;
    auto& box = engine.stage().add<CheckBox>();
    box.setSize(40, 40);
    std::vector<bool> said;
    box.onSelect([&](bool on) { said.push_back(on); });
    tap({20, 20});
    EXPECT_TRUE(box.selected());
    drag({20, 20}, {200, 20}, 2);  // let go elsewhere: no change
    EXPECT_TRUE(box.selected());
    tap({20, 20});
    box.setSelected(true);  // from code: silent
    EXPECT_EQ(said, (std::vector<bool>{true, false}));
    EXPECT_TRUE(box.selected());
}

TEST(Slider, APressAndADragSetThePercent) {
    Engine engine;
    auto& slider = engine.stage().add<Slider>();
    slider.setPosition(100, 100);
    slider.setSize(200, 20);
    std::vector<int> changes;
    slider.onChange([&](int percent) { changes.push_back(percent); });
    // The bar covers x from 100 to 300, so the percent is (x - 100) / 2. The press at 150 gives
    // 25, and the two steps of the drag, at 200 and 250, give 50 and 75.
    drag({150, 110}, {250, 110}, 2);
    EXPECT_EQ(slider.percent(), 75);
    EXPECT_EQ(changes, (std::vector<int>{25, 50, 75}));

    changes.clear();
    // This press lands where the slider already stands, at 75, so it reports nothing. The one step
    // that follows is held to 100, although its y lies far from the bar.
    drag({250, 110}, {900, 500}, 1);  // far past the end, and off the bar
    EXPECT_EQ(changes, (std::vector<int>{100}));
    // The press at 120 gives 10, and the step to -50 is held to 0. Both join the list checked at
    // the end.
    drag({120, 110}, {-50, 110}, 1);
    EXPECT_EQ(slider.percent(), 0);

    // Values from code are held to the same range but not reported: the list ends with the 100, 10
    // and 0 that came from touches.
    slider.setPercent(150);
    EXPECT_EQ(slider.percent(), 100);
    slider.setPercent(-3);
    EXPECT_EQ(slider.percent(), 0);
    EXPECT_EQ(changes, (std::vector<int>{100, 10, 0}));
}

TEST(ProgressBar, ThePercentStaysWithinZeroToAHundred) {
    Engine engine;
    ProgressBar bar;
    EXPECT_EQ(bar.percent(), 100);
    for (const auto& [given, kept] : {std::pair{42.5F, 42.5F}, {-5.0F, 0.0F}, {250.0F, 100.0F}, {0.0F, 0.0F}}) {
        bar.setPercent(given);
        EXPECT_EQ(bar.percent(), kept) << given;
    }
    bar.setPercent(30);
    // NaN compares false with both ends of a range, so a plain comparison would not catch it. The
    // bar keeps its last good value, 30.
    bar.setPercent(std::nanf(""));
    EXPECT_EQ(bar.percent(), 30);
}

TEST(Panel, VerticalAndHorizontalLayoutsWithMargins) {
    Engine engine;
    auto& panel = engine.stage().add<Panel>();
    panel.setSize(300, 200);
    auto& a = panel.add<Widget>();
    a.setSize(100, 50);
    auto& b = panel.add<Widget>();
    b.setSize(60, 30);
    b.setAnchor({0.5F, 0.5F});  // the box is placed, whatever the anchor
    panel.setLayoutMargin({.left = 10, .top = 5, .right = 20, .bottom = 15});

    panel.setLayoutType(LayoutType::vertical);
    panel.doLayout();
    // Layout runs from the top, with y pointing up: 200 - 5 for the top margin - 50 for the height
    // gives 145.
    EXPECT_EQ(a.boundingBox(), (Rect{10, 145, 100, 50}));
    // The margin counts around each child: from the lower edge of a at 145, its bottom margin 15,
    // then the top margin 5 and the height 30 of b leave 95.
    EXPECT_EQ(b.boundingBox(), (Rect{10, 95, 60, 30}));

    panel.setLayoutType(LayoutType::horizontal);
    panel.doLayout();
    EXPECT_EQ(a.boundingBox(), (Rect{10, 145, 100, 50}));
    // The right edge of a is at 110; its right margin 20 and the left margin 10 of b give 140.
    // Each child hangs from the top by itself, so y is 200 - 5 - 30 = 165.
    EXPECT_EQ(b.boundingBox(), (Rect{140, 165, 60, 30}));

    panel.setLayoutType(LayoutType::absolute);
    a.setPosition(1, 2);
    panel.doLayout();
    EXPECT_EQ(a.position(), Vec2(1, 2));
}

TEST(Text, ItsSizeIsTheTextsOrItsFixedArea) {
    Engine engine;
    Text text("Gold", 20);
    const Size one = text.size();
    EXPECT_GT(one.width, 0);
    EXPECT_GT(one.height, 0);
    text.setText("Gold Gold");
    EXPECT_GT(text.size().width, one.width);
    text.setSize(300, 80);
    EXPECT_EQ(text.size(), (Size{300, 80}));
    text.setText("x");
    EXPECT_EQ(text.size(), (Size{300, 80}));
    // An empty area gives up the fixed size, and the text is measured again: "x" is narrower than
    // "Gold".
    text.setTextAreaSize({});
    EXPECT_LT(text.size().width, one.width);
}

}  // namespace ondavel
