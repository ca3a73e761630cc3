#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ondavel::assetc {

// A rectangle of pixels, origin at the top-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Premultiplied RGBA pixels, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// The smallest rectangle holding every pixel that is not fully transparent; empty for a blank bitmap.
PixelRect opaqueBounds(const Bitmap& bitmap);

// A copy of `area`, which must lie inside the bitmap.
Bitmap crop(const Bitmap& bitmap, PixelRect area);

// A copy grown by `border` pixels on every side, filled by repeating the edge pixels outwards, so that linear
// filtering at the edge of a packed frame samples the frame and never its neighbours.
Bitmap extrude(const Bitmap& bitmap, int border);

// Copies `source` into `target` with its top-left at (x, y); it must fit.
void blit(const Bitmap& source, Bitmap& target, int x, int y);

// Straight-alpha RGBA for file formats that want it; fully transparent pixels become transparent black.
std::vector<uint8_t> unpremultiplied(const Bitmap& bitmap);

// Mixes every pixel toward white by `amount` (0..1), keeping its alpha.
void flash(Bitmap& bitmap, double amount);

// Multiplies every pixel by `opacity` (0..1).
void fade(Bitmap& bitmap, double opacity);

}  // namespace ondavel::assetc
