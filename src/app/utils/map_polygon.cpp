/*
 * Tests convex outlines for overlap by projecting both onto the normal of each edge; one normal on
 * which the projections do not overlap is enough to keep them apart.
 */
#include "app/utils/map_polygon.h"

#include <algorithm>
#include <limits>

namespace ondavel {
namespace {

// Whether some edge of `a` has both outlines on either side of its normal, touching at most.
bool separatedByAnEdgeOf(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const Vec2 from = a[i];
        // The modulo closes the outline: with four points, the last edge runs from point 3 to
        // point 0. Neighbouring points must differ, since a zero normal makes both spans 0 to 0,
        // which counts as separated.
        const Vec2 to = a[(i + 1) % a.size()];
        const Vec2 normal{from.y - to.y, to.x - from.x};
        auto span = [&](const std::vector<Vec2>& points) {
            float low = std::numeric_limits<float>::max();
            float high = std::numeric_limits<float>::lowest();
            for (const Vec2 p : points) {
                const float along = p.x * normal.x + p.y * normal.y;
                low = std::min(low, along);
                high = std::max(high, along);
            }
            return std::pair(low, high);
        };
        const auto [aLow, aHigh] = span(a);
        const auto [bLow, bHigh] = span(b);
        // Spans 0 to 4 and 4 to 8 count as apart, so tiles that share an edge do not collide.
        if (aHigh <= bLow || bHigh <= aLow) return true;
    }
    return false;
}

}  // namespace

MapPolygon::Box MapPolygon::boundingBox() const {
    if (_points.empty()) return {0, 0, 0, 0};
    Box box{_points[0].x, _points[0].y, _points[0].x, _points[0].y};
    for (const Vec2 p : _points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

bool MapPolygon::collideWith(const MapPolygon& other) const {
    if (_points.empty() || other._points.empty()) return false;
    // Both outlines must supply normals, as the separating one may belong to either.
    return !separatedByAnEdgeOf(_points, other._points) && !separatedByAnEdgeOf(other._points, _points);
}

}  // namespace ondavel
