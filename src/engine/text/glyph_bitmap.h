#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ondavel {

// A glyph's coverage in pixels: one byte a pixel, rows from the top. `left` and `top` place its upper-left corner
// relative to the pen on the baseline (y up), in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;

    bool empty() const { return width == 0 || height == 0; }
    uint8_t at(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

// A softened copy of `bitmap`: a Gaussian blur that reaches `radius` pixels, the bitmap grown to hold it.
// Radii are capped at 64 pixels.
GlyphBitmap blurred(const GlyphBitmap& bitmap, float radius);

}  // namespace ondavel
