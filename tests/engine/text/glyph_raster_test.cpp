/*
 * Checks the steps between a font file and an atlas page without drawing anything: packing
 * rectangles onto pages, turning a glyph into coverage at a pixel size, widening it with a stroke
 * and blurring it. Sizes and offsets are compared as well as coverage, because a glyph that grows
 * must also shift its left and top to stay in place. The font test reads a Noto CJK collection
 * from the system's font directory and fails where that is not installed.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/glyph_bitmap.h"
#include "engine/text/rect_packer.h"

namespace ondavel {
namespace {

const std::string kCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kChineseFace = 2;

long total(const GlyphBitmap& bitmap) {
    return std::accumulate(bitmap.coverage.begin(), bitmap.coverage.end(), 0L);
}

}  // namespace

TEST(RectPacker, PlacesWithoutOverlapAndStartsPagesWhenFull) {
    RectPacker packer(128, 128);
    struct Placed {
        RectPacker::Spot spot;
        int w, h;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < 120; ++i) {
        // Widths run from 5 to 33 and heights from 5 to 27, in a fixed mixed order. Together the
        // 120 rectangles cover roughly twice the area of one 128 x 128 page, so more pages are
        // needed.
        const int w = 5 + (i * 7) % 29;
        const int h = 5 + (i * 11) % 23;
        auto spot = packer.place(w, h);
        ASSERT_TRUE(spot);
        EXPECT_TRUE(spot->x >= 0 && spot->y >= 0 && spot->x + w <= 128 && spot->y + h <= 128);
        for (const Placed& p : placed) {
            // Edges that merely touch do not count as overlap, and equal coordinates on different
            // pages do not clash.
            const bool overlap = p.spot.page == spot->page && spot->x < p.spot.x + p.w && p.spot.x < spot->x + w &&
                                 spot->y < p.spot.y + p.h && p.spot.y < spot->y + h;
            ASSERT_FALSE(overlap);
        }
        placed.push_back({*spot, w, h});
    }
    EXPECT_GT(packer.pageCount(), 1);
    // A small rectangle still finds room on the first page.
    EXPECT_EQ(packer.place(2, 2)->page, 0);
    // A rectangle wider than a page is refused instead of opening page after page, and so is one
    // without width.
    EXPECT_FALSE(packer.place(129, 1));
    EXPECT_FALSE(packer.place(0, 4));
}

TEST(Font, RasterisesAtThePixelSizeAndGrowsWithAStroke) {
    auto font = Font::open(kCollection, kChineseFace);
    ASSERT_TRUE(font);
    const uint32_t glyph = font->glyphIndex(U'国');
    const GlyphBitmap small = font->rasterize(glyph, 20);
    const GlyphBitmap large = font->rasterize(glyph, 40);
    ASSERT_FALSE(small.empty());
    // Each size is rounded to whole pixels by itself, so double the size gives double the extent
    // only to within a pixel or two.
    EXPECT_NEAR(large.height, 2 * small.height, 2);
    EXPECT_NEAR(large.width, 2 * small.width, 2);
    EXPECT_TRUE(font->rasterize(font->glyphIndex(U' '), 20).empty());

    const GlyphBitmap stroked = font->rasterize(glyph, 20, 2);
    // A stroke of 2 adds 2 pixels on every side: 4 to the width, with left moving back by 2 and
    // top up by 2.
    EXPECT_NEAR(stroked.width, small.width + 4, 1);
    EXPECT_NEAR(stroked.left, small.left - 2, 1);
    EXPECT_NEAR(stroked.top, small.top + 2, 1);
    // The stroked shape covers the glyph: everywhere the glyph is solid, so is its outline.
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            // Left and top are measured from the glyph's origin, top upwards, while rows count
            // downwards. Row y of the small bitmap lies at small.top - y, which is row stroked.top
            // - (small.top - y) of the stroked one.
            const int sx = x + small.left - stroked.left;
            const int sy = y + stroked.top - small.top;
            if (small.at(x, y) == 255) {
                ASSERT_GE(stroked.at(sx, sy), 250) << x << "," << y;
            }
        }
}

TEST(GlyphBitmap, BlurSpreadsCoverageWithoutLosingIt) {
    GlyphBitmap square{8, 8, 1, 8, std::vector<uint8_t>(64, 255)};
    const GlyphBitmap soft = blurred(square, 3);
    // A radius of 3 adds 3 pixels on each side: 8 + 6 = 14 wide, left 1 - 3 = -2, top 8 + 3 = 11.
    EXPECT_EQ(soft.width, 14);
    EXPECT_EQ(soft.left, -2);
    EXPECT_EQ(soft.top, 11);
    // The square holds 64 x 255 = 16320, and rounding may shift the sum by 2 percent, 326.
    EXPECT_NEAR(total(soft), total(square), total(square) / 50);
    EXPECT_LT(soft.at(0, 0), 10);
    EXPECT_GT(soft.at(7, 7), 200);
    EXPECT_EQ(blurred(square, 0).width, 8);
    EXPECT_EQ(blurred(square, 1e30F).width, 8 + 2 * 64);  // capped
}

}  // namespace ondavel
