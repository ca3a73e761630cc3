#pragma once

#include <vector>

#include "engine/core/types.h"
#include "engine/render/renderer.h"

namespace ondavel::bench {

// The scene every contender draws: a full-screen background, then 300 rotated, blended 96x64 sprites.
inline constexpr int kSprites = 300;
inline constexpr int kSpriteWidth = 96;
inline constexpr int kSpriteHeight = 64;
inline constexpr int kAtlases = 7;
// Each atlas is this square, with its sprite at (kFrameX, kFrameY).
inline constexpr int kAtlasSide = 256;
inline constexpr int kFrameX = 16;
inline constexpr int kFrameY = 16;
inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 576;
// Degrees every sprite turns each frame.
inline constexpr float kTurnPerFrame = 1.5F;

struct Placement {
    Vec2 position;
    float angle;
};

// The sprites' centres and starting angles, the same in every run.
std::vector<Placement> placements();
// In the mixed scene, sprite `i` comes from atlas i % kAtlases and every fifth one is additive.
inline int atlasOf(int i, bool mixed) {
    return mixed ? i % kAtlases : 0;
}
inline bool isAdditive(int i, bool mixed) {
    return mixed && i % 5 == 4;
}

// Straight-alpha RGBA, rows from the top: an atlas with its soft-edged sprite tinted by `variant`.
Image atlasArt(int variant);
// Straight-alpha, opaque: the background.
Image backgroundArt();

}  // namespace ondavel::bench
