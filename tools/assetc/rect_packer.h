#pragma once

#include <optional>
#include <span>
#include <vector>

#include "assetc/bitmap.h"

namespace ondavel::assetc {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Where packing put each rectangle, in the order given, and the texture that holds them.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> places;
    friend bool operator==(const Packing&, const Packing&) = default;
};

// Packs the rectangles into the smallest power-of-two bin (square, or twice as wide as high) no larger than
// `maxSide` each way, then cuts the texture down to what the rectangles use, in steps of four pixels; nullopt when
// they do not fit. The same sizes in the same order give the same packing.
std::optional<Packing> packRects(std::span<const PixelSize> sizes, int maxSide);

}  // namespace ondavel::assetc
