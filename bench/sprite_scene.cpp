/*
 * Builds the inputs of the sprite scene in plain memory: where the sprites stand, the art of an
 * atlas and the background. The results depend only on the constants in the header and on
 * `variant`, with no clock or random device involved, so two runs draw the same pixels. Both
 * images are filled row by row from the top at four bytes a pixel.
 */
#include "bench/sprite_scene.h"

#include <algorithm>
#include <cmath>

namespace ondavel::bench {

std::vector<Placement> placements() {
    std::vector<Placement> out;
    out.reserve(kSprites);
    uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps, which the generator relies on. The top 24 bits fit a float
        // exactly, so the quotient stays below 1.
        seed = seed * 1664525U + 1013904223U;
        return static_cast<float>(seed >> 8) / static_cast<float>(1U << 24);
    };
    // Braces evaluate left to right, which fixes the draws as x, y, then angle.
    for (int i = 0; i < kSprites; ++i) out.push_back({{next() * kWidth, next() * kHeight}, next() * 360});
    return out;
}

Image atlasArt(int variant) {
    Image image{kAtlasSide, kAtlasSide, std::vector<uint8_t>(static_cast<size_t>(kAtlasSide) * kAtlasSide * 4, 0)};
    // Variant 6, the last of the seven atlases, gives 230, 80 and 210; from variant 8 on the red
    // would no longer fit a byte.
    const auto r = static_cast<uint8_t>(80 + variant * 25);
    const auto g = static_cast<uint8_t>(200 - variant * 20);
    const auto b = static_cast<uint8_t>(120 + variant * 15);
    for (int y = 0; y < kSpriteHeight; ++y) {
        for (int x = 0; x < kSpriteWidth; ++x) {
            // An ellipse filling the frame, fading out over its outer fifth.
            const float dx = (x + 0.5F - kSpriteWidth / 2.0F) / (kSpriteWidth / 2.0F);
            const float dy = (y + 0.5F - kSpriteHeight / 2.0F) / (kSpriteHeight / 2.0F);
            const float d = std::sqrt(dx * dx + dy * dy);
            // At d = 0.9 this gives 0.5; up to 0.8 the sprite is opaque, and the frame's corners,
            // where d passes 1, clamp to 0.
            const float alpha = std::clamp((1 - d) * 5, 0.0F, 1.0F);
            const size_t at = (static_cast<size_t>(y + kFrameY) * kAtlasSide + x + kFrameX) * 4;
            image.rgba[at] = r;
            image.rgba[at + 1] = static_cast<uint8_t>(g * (0.6F + 0.4F * (1 - d)));
            image.rgba[at + 2] = b;
            image.rgba[at + 3] = static_cast<uint8_t>(alpha * 255);
        }
    }
    return image;
}

Image backgroundArt() {
    Image image{kWidth, kHeight, std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const size_t at = (static_cast<size_t>(y) * kWidth + x) * 4;
            image.rgba[at] = static_cast<uint8_t>(10 + x % 32);
            // Multiplied before the division, so the integer steps survive: green runs from 40 in
            // the top row to 139 in the bottom one.
            image.rgba[at + 1] = static_cast<uint8_t>(40 + y * 100 / kHeight);
            image.rgba[at + 2] = static_cast<uint8_t>(120 + (x + y) % 64);
            image.rgba[at + 3] = 255;
        }
    }
    return image;
}

}  // namespace ondavel::bench
