#pragma once

#include <vector>

#include "assetc/bitmap.h"

namespace ondavel::assetc {

// A point of a frame's outline, in pixels from the trimmed picture's top-left corner.
struct OutlinePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const OutlinePoint&, const OutlinePoint&) = default;
};

// A convex polygon inside the bitmap's rectangle, of at most `mostCorners` corners before it is cut to the rectangle
// (which adds at most four), that holds every point whose linear sample reads a texel that is not transparent: drawn
// through it instead of the whole rectangle, the picture looks the same and its transparent corners cost no fill. Empty
// when the polygon would not save at least `leastSaving` of the rectangle's area (a picture that fills its box, or a
// blank one).
std::vector<OutlinePoint> coverOutline(const Bitmap& picture, int mostCorners = 8, double leastSaving = 0.1);

}  // namespace ondavel::assetc
