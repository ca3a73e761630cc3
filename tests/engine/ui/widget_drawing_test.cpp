// What widgets put on screen: a bar cut to its percent, clipping, a panel's background.
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/ui/bitmap_text.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "support/gl_fixture.h"

namespace ondavel {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
// What a pixel shows where nothing was drawn.
constexpr Color4 kBlack{0, 0, 0, 255};

// A crisp texture of one row of pixels, `scale` pixels to a design unit.
std::shared_ptr<SpriteFrame> row(std::initializer_list<Color4> colors, float scale = 1) {
    std::vector<uint8_t> pixels;
    // Four bytes a pixel in the order r, g, b, a, which is the layout handed to the texture.
    for (const Color4& c : colors) pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    auto texture = Texture::fromPixels(static_cast<int>(colors.size()), 1, pixels.data(), scale);
    // Without smoothing a stretched pixel keeps one flat colour up to its edge. Blended edges
    // would make the exact colour checks below depend on the distance to a border.
    texture->setSmooth(false);
    return SpriteFrame::whole(std::move(texture));
}

}  // namespace

using WidgetDrawing = test::GlTest;

// The image has to keep its full-size scale while only the visible part changes, which two colours
// make visible: cutting removes one of them, squashing would show both.
TEST_F(WidgetDrawing, AProgressBarIsCutToItsPercentNotSquashed) {
    auto& bar = engine.stage().add<ProgressBar>();
    bar.setImage(row({kRed, kGreen}));
    bar.setPosition(100, 100);
    bar.setSize(200, 20);  // red over 100..200, green over 200..300
    bar.setPercent(50);
    Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 110), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 190, 110), kRed));  // squashed, this would be green
    EXPECT_TRUE(test::colorNear(pixel(image, 250, 110), kBlack));

    bar.setDirection(BarDirection::rightToLeft);
    // A quarter of 200 is 50 units, now measured from the right: 250 to 300 stays. Squashed, red
    // would fill 250 to 275, so green at 260 shows the cut.
    bar.setPercent(25);
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 110), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 260, 110), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 295, 110), kGreen));

    // The point that was green a moment ago must be empty: at zero no sliver of the image may
    // remain.
    bar.setPercent(0);
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 295, 110), kBlack));
}

TEST_F(WidgetDrawing, ANineSlicedBarShrinksToItsPercentKeepingItsEnds) {
    auto& bar = engine.stage().add<ProgressBar>();
    bar.setImage(row({kRed, kGreen, kBlue}, 0.1F));  // 30x10, each colour 10 wide
    // The middle slice is x 10 to 20, leaving a red end and a blue end, each 10 wide, that are not
    // stretched.
    bar.setNineSlice(Rect{10, 0, 10, 10});
    bar.setPosition(100, 100);
    bar.setSize(300, 20);
    // Half of 300 is 150, so the bar spans 100 to 250: red to 110, green to 240, blue to 250. A
    // plain cut would still be in the green at 245, with the blue end lost.
    bar.setPercent(50);
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 105, 110), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 110), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 245, 110), kBlue));
    EXPECT_TRUE(test::colorNear(pixel(image, 255, 110), kBlack));
}

TEST_F(WidgetDrawing, BitmapTextTakesTheSizeOfItsText) {
    // Four pixels at 0.1 pixels to a unit make a strip of 40x10, that is four cells of 10x10
    // counted from '0'. The text "12" takes two cells, so it is 20 wide.
    BitmapText gold(row({kRed, kGreen, kBlue, kRed}, 0.1F)->texture, {10, 10}, U'0', "12");
    EXPECT_EQ(gold.size(), (Size{20, 10}));
    gold.setText("3210");
    EXPECT_EQ(gold.size(), (Size{40, 10}));
    EXPECT_EQ(gold.cloneAs<BitmapText>()->text(), "3210");
}

TEST_F(WidgetDrawing, AScrollViewShowsItsContentOnlyInsideItsBox) {
    auto& view = engine.stage().add<ScrollView>();
    view.setPosition(100, 100);
    view.setSize(100, 100);
    view.setInnerSize({300, 300});
    auto& picture = view.inner().add<ImageView>();
    picture.setImage(row({kRed}));
    // The view shows its top, which puts the inner area at y 100 - 300 = -200. Unclipped, the
    // picture would cover x 100 to 400 and y -100 to 200 on screen and turn both outside points
    // red.
    picture.setSize(300, 300);
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 150), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 250, 150), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 50), kBlack));
}

TEST_F(WidgetDrawing, APanelsBackgroundColourKeepsItsOpacity) {
    auto& panel = engine.stage().add<Panel>();
    panel.setSize(100, 100);
    panel.setBackgroundColor(Color4{0, 0, 255, 128});
    const Image image = drawFrame();
    // Blue 255 at opacity 128 over black gives 255 * 128 / 255 = 128. An ignored opacity would
    // give 255, and one applied twice about 64.
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 50), {0, 0, 128, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 50), kBlack));
}

}  // namespace ondavel
