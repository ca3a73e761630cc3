/*
 * Pixel operations on premultiplied RGBA bitmaps, four bytes a pixel with alpha last. The copying
 * functions work on raw bytes and do no bounds checks, so callers must pass areas that fit. flash
 * and fade change the bitmap in place and keep it premultiplied, while unpremultiplied returns
 * separate bytes.
 */
#include "assetc/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ondavel::assetc {

PixelRect opaqueBounds(const Bitmap& bitmap) {
    // The bounds start inside out, so the first visible pixel sets all four, and maxX still at -1
    // means there was none.
    int minX = bitmap.width, minY = bitmap.height, maxX = -1, maxY = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixel(x, y)[3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Bitmap crop(const Bitmap& bitmap, PixelRect area) {
    Bitmap out(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::memcpy(out.pixel(0, y), bitmap.pixel(area.x, area.y + y), static_cast<size_t>(area.width) * 4);
    return out;
}

Bitmap extrude(const Bitmap& bitmap, int border) {
    Bitmap out(bitmap.width + 2 * border, bitmap.height + 2 * border);
    // An empty bitmap has no edge to repeat, and clamp needs an upper limit no lower than 0.
    if (bitmap.width == 0 || bitmap.height == 0) return out;
    for (int y = 0; y < out.height; ++y) {
        // With 4 rows and a border of 2, the 8 output rows read source rows 0,0,0,1,2,3,3,3.
        int sy = std::clamp(y - border, 0, bitmap.height - 1);
        for (int x = 0; x < out.width; ++x) {
            int sx = std::clamp(x - border, 0, bitmap.width - 1);
            std::memcpy(out.pixel(x, y), bitmap.pixel(sx, sy), 4);
        }
    }
    return out;
}

void blit(const Bitmap& source, Bitmap& target, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        std::memcpy(target.pixel(x, y + row), source.pixel(0, row), static_cast<size_t>(source.width) * 4);
}

std::vector<uint8_t> unpremultiplied(const Bitmap& bitmap) {
    std::vector<uint8_t> out(bitmap.rgba.size());
    for (size_t i = 0; i < out.size(); i += 4) {
        unsigned a = bitmap.rgba[i + 3];
        if (a == 0) continue;
        for (size_t c = 0; c < 3; ++c) {
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            unsigned value = (bitmap.rgba[i + c] * 255U + a / 2) / a;
            out[i + c] = static_cast<uint8_t>(std::min(value, 255U));
        }
        out[i + 3] = static_cast<uint8_t>(a);
    }
    return out;
}

void flash(Bitmap& bitmap, double amount) {
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        double a = bitmap.rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            double value = bitmap.rgba[i + c];
            // White in premultiplied form equals the alpha, so 40 at alpha 200 mixed by 0.5
            // becomes 120.
            bitmap.rgba[i + c] = static_cast<uint8_t>(std::lround(value + (a - value) * amount));
        }
    }
}

void fade(Bitmap& bitmap, double opacity) {
    for (auto& byte : bitmap.rgba) byte = static_cast<uint8_t>(std::lround(byte * opacity));
}

}  // namespace ondavel::assetc
