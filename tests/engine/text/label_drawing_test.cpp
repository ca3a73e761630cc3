/*
 * Draws labels through OpenGL and reads the pixels back, to check what effects, fonts and window
 * size do to the picture. Most effect tests set an "I" over a grey backdrop, find the columns of
 * its white stem on one row and probe at distances from them, so they don't depend on the font's
 * exact side bearings. Others check what lies behind the picture: the number of draw calls, the
 * atlas pages and the pixel size at which glyphs were made. The default font is shared by all
 * labels, so a test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"

namespace ondavel {
namespace {

constexpr uint8_t kGrey = 128;
constexpr int kRow = 150;  // through the middle of an "I" of size 80 set at (100, 100)

// A plain grey backdrop, so that a black outline or shadow shows.
void backdrop(Renderer& renderer) {
    const Color4 grey{kGrey, kGrey, kGrey, 255};
    // Corners go left before right, the y = 0 pair before the y = 576 pair. With no texture the
    // vertex colours alone fill the 1024 x 576 design area.
    const Vertex corners[4] = {
        {{0, 0}, {0, 0}, grey}, {{1024, 0}, {0, 0}, grey}, {{0, 576}, {0, 0}, grey}, {{1024, 576}, {0, 0}, grey}};
    renderer.drawQuad(nullptr, corners);
}

class LabelDrawing : public test::GlTest {
protected:
    Label& bar() {
        auto& label = engine.stage().add<Label>("I", 80);
        label.setPosition(100, 100);
        return label;
    }
    Image draw() {
        // The backdrop has to be drawn before the stage, or it would cover the labels.
        return drawFrame([this](Renderer& renderer) {
            backdrop(renderer);
            engine.render(renderer);
        });
    }
    // The first and last columns of the white glyph on a row.
    static std::pair<int, int> whiteRun(const Image& image, int row) {
        // Both stay -1 when no pixel passes the threshold. The tests assert that left lies beyond
        // 100 before probing, which catches an undrawn glyph. The threshold of 240 leaves out the
        // grey backdrop and the darker part of the glyph's soft edge.
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x)
            if (pixel(image, x, row).r > 240) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
};

}  // namespace

TEST_F(LabelDrawing, OutlineIsDarkAroundTheBrightGlyph) {
    Label& label = bar();
    Image image = draw();
    const auto [plainLeft, plainRight] = whiteRun(image, kRow);
    ASSERT_GT(plainLeft, 100);
    EXPECT_EQ(pixel(image, plainLeft - 2, kRow).r, kGrey);  // no outline yet

    label.setOutline(TextOutline{{0, 0, 0, 255}, 3});
    image = draw();
    const auto [left, right] = whiteRun(image, kRow);
    EXPECT_EQ(left, plainLeft);  // the outline goes around the glyph, which stays in place
    EXPECT_EQ(right, plainRight);
    for (int d = 2; d <= 3; ++d) {  // past the glyph's own soft edge
        EXPECT_LT(pixel(image, left - d, kRow).r, 40) << d;
        EXPECT_LT(pixel(image, right + d, kRow).r, 40) << d;
    }
    // Three pixels beyond the outline's width of 3, the backdrop must be untouched.
    EXPECT_EQ(pixel(image, left - 6, kRow).r, kGrey);
    EXPECT_EQ(pixel(image, right + 6, kRow).r, kGrey);
}

TEST_F(LabelDrawing, ShadowFallsAtItsOffsetAndBlurSpreadsIt) {
    Label& label = bar();
    // A hard shadow 6 to the right ends at about right + 6: right + 3 is inside it and right + 9
    // is past it. Its left edge starts at left + 6, behind the glyph. The drop of 6 doesn't matter
    // on a row through the middle of the stem.
    label.setShadow(TextShadow{{0, 0, 0, 255}, {6, -6}, 0});
    Image image = draw();
    const auto [left, right] = whiteRun(image, kRow);
    ASSERT_GT(left, 100);
    EXPECT_EQ(pixel(image, left - 2, kRow).r, kGrey);  // nothing to the left
    EXPECT_LT(pixel(image, right + 3, kRow).r, 20);    // the shadow to the right
    EXPECT_EQ(pixel(image, right + 9, kRow).r, kGrey);

    label.setShadow(TextShadow{{0, 0, 0, 255}, {6, -6}, 4});
    image = draw();
    // This pixel was plain grey with the hard shadow and must now be darkened by the blur.
    EXPECT_LT(pixel(image, right + 9, kRow).r, kGrey - 10);  // softened past the hard edge
    // One pixel past the hard edge the shadow must be fading, not still solid black.
    EXPECT_GT(pixel(image, right + 7, kRow).r, 20);
}

TEST_F(LabelDrawing, GlowIsASoftHaloInItsColour) {
    Label& label = bar();
    label.setGlow(TextGlow{{255, 0, 0, 255}, 6});
    const Image image = draw();
    const auto [left, right] = whiteRun(image, kRow);
    ASSERT_GT(left, 100);
    const Color4 near = pixel(image, left - 1, kRow);
    const Color4 far = pixel(image, left - 5, kRow);
    // Red over grey raises the red channel and lowers the green, so the gap between the two
    // measures the glow. It must be wide next to the glyph, narrower 5 pixels out, and gone at 12,
    // twice the glow's size.
    EXPECT_GT(near.r, near.g + 60);
    EXPECT_GT(far.r, far.g);
    EXPECT_LT(far.r - far.g, near.r - near.g);
    EXPECT_EQ(pixel(image, left - 12, kRow).r, kGrey);
}

TEST_F(LabelDrawing, TextAndItsEffectsShareOneBatch) {
    // Latin, Chinese and a second line are mixed on purpose: fill, outline and shadow of all of
    // them have to fit on one atlas page, since a change of texture would split the batch.
    Label& label = engine.stage().add<Label>("金币 1000\n第二行", 24);
    label.setPosition(50, 300);
    label.setOutline(TextOutline{{0, 0, 0, 255}, 2});
    label.setShadow(TextShadow{});
    label.setTextColor({255, 220, 0, 255});
    const Image image = drawFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(engine.fonts().atlas().pageCount(), 1);
    // One draw call could also come from drawing too little, so the text's own yellow must show up
    // somewhere in the label's box. Dark outline pixels and blended edges fail these limits.
    bool yellow = false;
    for (int y = 300; y < 300 + static_cast<int>(label.size().height); ++y)
        for (int x = 50; x < 50 + static_cast<int>(label.size().width); ++x) {
            const Color4 c = pixel(image, x, y);
            yellow = yellow || (c.r > 240 && c.g > 200 && c.b < 30);
        }
    EXPECT_TRUE(yellow);
}

TEST_F(LabelDrawing, MissingFontDrawsNothing) {
    test::ExpectLoggedErrors errors;
    auto& label = engine.stage().add<Label>("lost", 40, "/no/such/font.otf");
    label.setPosition(10, 10);
    const Image image = drawFrame();
    // Text is white unless coloured, so any glyph drawn would show in the red channel, the one
    // byte in four looked at here.
    for (size_t i = 0; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 0);
    EXPECT_EQ(errors.lines().size(), 1U);
}

TEST_F(LabelDrawing, DrawsInTheFontItWasLaidOutInUntilTheNextChange) {
    const std::string sans = Label::defaultFont();
    auto& label = engine.stage().add<Label>("字A", 40);
    const Image before = drawFrame();
    Label::setDefaultFont("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc#2");
    // Changing the default alone must not alter a label that is already laid out. An ASSERT
    // failing here would leave the test before the old default is restored.
    EXPECT_EQ(drawFrame().rgba, before.rgba);
    // The text changes and then returns to what it was, so a different picture can come only from
    // the new font.
    label.setText("A字");
    label.setText("字A");
    EXPECT_NE(drawFrame().rgba, before.rgba);
    Label::setDefaultFont(sans);
}

TEST_F(LabelDrawing, AFullAtlasPageIsFollowedByANewOne) {
    const Font& font = *engine.fonts().font(Label::defaultFont());
    // Ten characters, each over 20 pixels wide, on pages of 64 x 64: at most three fit side by
    // side, so the pages fill quickly.
    GlyphAtlas atlas(64);
    // The atlas is filled further while these pointers are held, so it has to keep earlier glyphs
    // at their addresses. The last check in this test relies on that too.
    std::vector<const AtlasGlyph*> glyphs;
    for (char32_t c : std::u32string(U"金币第二行国字好世界"))
        glyphs.push_back(&atlas.glyph(font, font.glyphIndex(c), 30));
    EXPECT_GT(atlas.pageCount(), 2);
    EXPECT_NE(glyphs.front()->texture, glyphs.back()->texture);
    for (const AtlasGlyph* glyph : glyphs) {
        ASSERT_NE(glyph->texture, nullptr);
        EXPECT_GT(glyph->width, 20);
        EXPECT_LE(glyph->uvBottomRight.x, 1.0F);
        EXPECT_LE(glyph->uvBottomRight.y, 1.0F);
    }
    EXPECT_EQ(&atlas.glyph(font, font.glyphIndex(U'金'), 30), glyphs.front());  // cached
}

// A page keeps each pixel's coverage as luminance and alpha: white text comes out white, its soft edges on black
// neutral greys.
TEST_F(LabelDrawing, WhiteTextOnBlackIsWhiteWithGreyEdges) {
    auto& label = engine.stage().add<Label>("金", 40);
    label.setPosition(100, 100);
    const Image image = drawFrame();
    int soft = 0;
    int white = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color4 c = pixel(image, x, y);
            // Asserted, so a wrong channel stops the test at the first pixel instead of reporting
            // every one.
            ASSERT_TRUE(c.r == c.g && c.g == c.b) << x << "," << y;
            if (c.r == 255) ++white;
            if (c.r > 0 && c.r < 255) ++soft;
        }
    EXPECT_GT(white, 50);
    EXPECT_GT(soft, 10);
}

namespace {

// A window of 1920x1080 pixels: 1.875 pixels a design unit.
class LargeWindowLabel : public test::GlTest {
protected:
    // 1920 / 1024 and 1080 / 576 are both 1.875, so the design area fills the window without bars.
    LargeWindowLabel() : GlTest(1920, 1080) {}
};

}  // namespace

TEST_F(LargeWindowLabel, RasterisesAtTheScreensResolution) {
    auto& label = engine.stage().add<Label>("一", 40);
    label.setPosition(100, 100);
    const Image image = drawFrame();

    // The glyph was made at 40 x 1.875 = 75 pixels an em, and not at the design size.
    const Font& font = *engine.fonts().font(Label::defaultFont());
    GlyphAtlas& atlas = engine.fonts().atlas();
    // The count shows whether a size is already cached, so it has to be read before either
    // request. Asking for 75 must find the glyph the frame made, and asking for 40 must add one.
    const size_t made = atlas.glyphCount();
    atlas.glyph(font, font.glyphIndex(U'一'), 75);
    EXPECT_EQ(atlas.glyphCount(), made);
    atlas.glyph(font, font.glyphIndex(U'一'), 40);
    EXPECT_EQ(atlas.glyphCount(), made + 1);

    // Sharp: the stroke is solid across its thickness with at most one soft row at each edge.
    const int column = static_cast<int>((100 + 20) * 1.875F);
    int solid = 0, soft = 0;
    for (int y = 0; y < image.height; ++y) {
        const int r = pixel(image, column, y).r;
        // The column passes through the middle of the character, a single horizontal stroke. Rows
        // of plain background, at 10 or less, count as neither solid nor soft. A glyph made at 40
        // and stretched would show more soft rows.
        solid += r > 245;
        soft += r > 10 && r <= 245;
    }
    EXPECT_GE(solid, 6);
    EXPECT_LE(soft, 2);
}

}  // namespace ondavel
