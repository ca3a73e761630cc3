/*
 * Saves small images with savePng and loads them back through SDL_image to compare bytes, then
 * checks the two ways of failing: an exception for a malformed image, a false result with a
 * warning for a place that cannot be written.
 */
#include "engine/platform/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/render/renderer.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace ondavel {

TEST(PngFile, WritesPixelsThatReadBackTheSame) {
    Image image{3, 2, {}};
    for (int i = 0; i < 3 * 2; ++i) {
        // Each pixel differs and all values fit a byte: the last, i = 5, is (200, 55, 7, 250). The
        // first has alpha 0 but green 255, so losing the colour of transparent pixels would show.
        const auto v = static_cast<uint8_t>(40 * i);
        image.rgba.insert(image.rgba.end(), {v, static_cast<uint8_t>(255 - v), 7, static_cast<uint8_t>(i * 50)});
    }
    const auto file = test::scratchDir() / "shot.png";
    ASSERT_TRUE(savePng(image, file));
    ASSERT_TRUE(savePng(image, file));  // replaces what is there

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // IMG_Load picks its own pixel format; RGBA32 puts the bytes in the order r, g, b, a on any
    // machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 3);
    EXPECT_EQ(rgba->h, 2);
    std::vector<uint8_t> pixels;
    for (int row = 0; row < rgba->h; ++row) {
        // Rows of a surface may be padded, so each starts at a multiple of pitch, not of w * 4.
        const auto* line = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
        pixels.insert(pixels.end(), line, line + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(pixels, image.rgba);  // rows from the top, alpha kept
}

TEST(PngFile, RefusesAMismatchedImageAndReportsAnUnwritablePlace) {
    // A 4x4 image needs 64 bytes and this one has 10.
    EXPECT_THROW(savePng(Image{4, 4, std::vector<uint8_t>(10)}, test::scratchDir() / "bad.png"), ProgramError);
    test::CapturedLog log;
    // The image itself is well formed, so only the absent folder can make this fail.
    EXPECT_FALSE(savePng(Image{1, 1, {1, 2, 3, 4}}, test::scratchDir() / "missing" / "shot.png"));
    EXPECT_EQ(log.warnings().size(), 1U);
}

}  // namespace ondavel
