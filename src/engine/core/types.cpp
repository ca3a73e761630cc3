/*
 * Works on edges: the inner ones bound the overlap, the outer ones the union.
 */
#include "engine/core/types.h"

#include <algorithm>

namespace ondavel {

Rect Rect::intersection(const Rect& o) const {
    float left = std::max(x, o.x);
    float bottom = std::max(y, o.y);
    float right = std::min(maxX(), o.maxX());
    float top = std::min(maxY(), o.maxY());
    // Touching edges do not overlap: spans 0 to 2 and 2 to 5 give left = right = 2, hence zero
    // size.
    if (right <= left || top <= bottom) return {left, bottom, 0, 0};
    return {left, bottom, right - left, top - bottom};
}

Rect Rect::unite(const Rect& o) const {
    float left = std::min(x, o.x);
    float bottom = std::min(y, o.y);
    return {left, bottom, std::max(maxX(), o.maxX()) - left, std::max(maxY(), o.maxY()) - bottom};
}

}  // namespace ondavel
