/*
 * Turns shapes into coloured triangles in the node's own space and draws them again each frame
 * until `clear`. Outlines go through `addStroke` and convex fills through `addFan`, while
 * `drawPolygon` triangulates its own fill. All shapes share one vertex and one index array, split
 * into batches because indices are 16 bits wide and count from their batch's first vertex. A shape
 * must call `beginShape` before it adds vertices, as that fixes its base index and keeps it within
 * one batch. Tint and opacity are applied in `draw` and leave the stored colours as they were.
 */
#include "engine/scene/draw_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/error.h"

namespace ondavel {
namespace {

// 65536, the number of vertices that indices 0 to 65535 can reach.
constexpr size_t kBatchVertices = std::numeric_limits<uint16_t>::max() + size_t{1};
constexpr int kDotSegments = 24;
constexpr int kMinCircleSegments = 3;
// A mitre longer than this many half widths is cut short, so that a sharp turn does not spike.
constexpr float kMiterLimit = 4;
constexpr float kTwoPi = 6.28318530717958647692F;

// Positive when `b` lies counter-clockwise of `a`, zero when they are parallel: (1, 0) and (0, 1)
// give 1.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A quarter turn counter-clockwise at the same length: (1, 0) becomes (0, 1).
Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

// The path without repeated points (and, when closed, without a last point equal to the first).
std::vector<Vec2> distinctPoints(std::span<const Vec2> points, bool closed) {
    // Two equal neighbours would give `addStroke` a segment of no length, which has no direction
    // to normalise.
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const Vec2& p : points)
        if (out.empty() || out.back() != p) out.push_back(p);
    // One removal is enough: neighbours already differ, so the new last point cannot equal the
    // first.
    if (closed && out.size() > 1 && out.front() == out.back()) out.pop_back();
    return out;
}

// Stops one step short of the full turn, so the first point is not repeated: 4 segments give 0,
// 90, 180 and 270 degrees.
std::vector<Vec2> circlePoints(Vec2 center, float radius, int segments) {
    segments = std::max(segments, kMinCircleSegments);
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(center + radius * Vec2{std::cos(a), std::sin(a)});
    }
    return points;
}

uint8_t scaleChannel(uint8_t value, uint8_t by) {
    return static_cast<uint8_t>((value * by + 127) / 255);
}

}  // namespace

// Returns the index of the shape's first vertex within its batch; the caller then adds exactly
// `vertexCount` vertices. With 65530 in the batch and 10 asked for, a new batch opens and the
// result is 0.
uint16_t DrawNode::beginShape(size_t vertexCount) {
    require(vertexCount <= kBatchVertices, "DrawNode - a single shape has too many points");
    if (_batches.empty() || _vertices.size() - _batches.back().firstVertex + vertexCount > kBatchVertices)
        _batches.push_back({_vertices.size(), _indices.size()});
    return static_cast<uint16_t>(_vertices.size() - _batches.back().firstVertex);
}

void DrawNode::addTriangle(uint16_t a, uint16_t b, uint16_t c) {
    _indices.insert(_indices.end(), {a, b, c});
}

void DrawNode::addStroke(std::span<const Vec2> path, float width, Color4 color, bool closed) {
    const std::vector<Vec2> points = distinctPoints(path, closed);
    const size_t n = points.size();
    // Written as a negation so that a NaN width is refused too.
    if (n < 2 || !(width > 0)) return;
    const float half = width / 2;
    // A closed path has one more segment, from the last point back to the first.
    const size_t segments = closed ? n : n - 1;
    auto direction = [&](size_t segment) { return glm::normalize(points[(segment + 1) % n] - points[segment]); };

    const uint16_t base = beginShape(2 * n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasBefore = closed || i > 0;
        const bool hasAfter = closed || i + 1 < n;
        // At the end of an open path both normals come from its only segment there, so the stroke
        // ends flat, square to the line.
        const Vec2 before = perpendicular(direction(hasBefore ? (i + n - 1) % n : i));
        const Vec2 after = perpendicular(direction(hasAfter ? i : i - 1));
        Vec2 offset = after * half;
        if (hasBefore && hasAfter) {
            const Vec2 sum = before + after;
            const float sumLength = glm::length(sum);
            // Where the path doubles straight back the two normals cancel out; the offset then
            // stays the plain normal of the next segment.
            if (sumLength > 1e-6F) {
                const Vec2 miter = sum / sumLength;
                // The mitre is the half width divided by the cosine of half the turn. For a right
                // angle and a half width of 1 that is 1 / 0.707, about 1.41; the limit cuts in
                // once the cosine falls below 0.25.
                const float along = std::min(half / std::max(glm::dot(miter, after), 1e-6F), half * kMiterLimit);
                offset = miter * along;
            }
        }
        // Left side first, then right: point `i` owns vertices `2 * i` and `2 * i + 1`, which the
        // index loop below relies on.
        _vertices.push_back({points[i] + offset, color});
        _vertices.push_back({points[i] - offset, color});
    }
    for (size_t s = 0; s < segments; ++s) {
        const auto a = static_cast<uint16_t>(base + 2 * s);
        // The remainder wraps a closed path: with 4 points the last segment joins vertices 6 and 7
        // to 0 and 1.
        const auto b = static_cast<uint16_t>(base + 2 * ((s + 1) % n));
        addTriangle(a, static_cast<uint16_t>(a + 1), b);
        addTriangle(b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(b + 1));
    }
}

// Every triangle starts at the first point, so the fill is right for convex outlines; n points
// give n - 2 triangles.
void DrawNode::addFan(std::span<const Vec2> points, Color4 color) {
    if (points.size() < 3) return;
    const uint16_t base = beginShape(points.size());
    for (const Vec2& p : points) _vertices.push_back({p, color});
    for (size_t i = 1; i + 1 < points.size(); ++i)
        addTriangle(base, static_cast<uint16_t>(base + i), static_cast<uint16_t>(base + i + 1));
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color4 color) {
    const Vec2 points[] = {from, to};
    addStroke(points, width, color, false);
}

void DrawNode::drawPolyline(std::span<const Vec2> points, float width, Color4 color, bool closed) {
    addStroke(points, width, color, closed);
}

void DrawNode::drawRect(const Rect& rect, float lineWidth, Color4 color) {
    const Vec2 corners[] = {
        {rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    addStroke(corners, lineWidth, color, true);
}

void DrawNode::drawSolidRect(const Rect& rect, Color4 fill) {
    const Vec2 corners[] = {
        {rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    addFan(corners, fill);
}

void DrawNode::drawCircle(Vec2 center, float radius, float lineWidth, Color4 color, int segments) {
    addStroke(circlePoints(center, radius, segments), lineWidth, color, true);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, Color4 fill, int segments) {
    addFan(circlePoints(center, radius, segments), fill);
}

void DrawNode::drawDot(Vec2 center, float radius, Color4 color) {
    drawSolidCircle(center, radius, color, kDotSegments);
}

// The fill is added before the border, so the border is drawn over its edge. A fully transparent
// fill is skipped and the border still drawn.
void DrawNode::drawPolygon(std::span<const Vec2> path, Color4 fill, float borderWidth, Color4 border) {
    const std::vector<Vec2> points = distinctPoints(path, true);
    const size_t n = points.size();
    if (n >= 3 && fill.a > 0) {
        // Ear clipping, on the points taken counter-clockwise.
        float area = 0;
        // Sums to twice the signed area; only the sign is used, negative meaning clockwise points.
        for (size_t i = 0; i < n; ++i) area += cross(points[i], points[(i + 1) % n]);
        std::vector<uint16_t> ring(n);
        // Only this ring of indices is reversed; the vertices keep the caller's order.
        for (size_t i = 0; i < n; ++i) ring[i] = static_cast<uint16_t>(area >= 0 ? i : n - 1 - i);

        const uint16_t base = beginShape(n);
        for (const Vec2& p : points) _vertices.push_back({p, fill});
        auto isEar = [&](size_t at) {
            const size_t m = ring.size();
            const Vec2 a = points[ring[(at + m - 1) % m]];
            const Vec2 b = points[ring[at]];
            const Vec2 c = points[ring[(at + 1) % m]];
            // Refuses inward corners, and straight ones, whose triangle would have no area.
            if (cross(b - a, c - b) <= 0) return false;
            for (size_t k = 0; k < m; ++k) {
                const Vec2 p = points[ring[k]];
                // Compared by position, not index, so a place the outline passes twice does not
                // block an ear that touches it.
                if (p == a || p == b || p == c) continue;
                // A point on an edge counts as inside and blocks the ear.
                if (cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0) return false;
            }
            return true;
        };
        while (ring.size() > 3) {
            size_t ear = 0;
            while (ear < ring.size() && !isEar(ear)) ++ear;
            // Only collinear or crossing points are left: close them as a fan.
            if (ear == ring.size()) break;
            const size_t m = ring.size();
            addTriangle(static_cast<uint16_t>(base + ring[(ear + m - 1) % m]), static_cast<uint16_t>(base + ring[ear]),
                        static_cast<uint16_t>(base + ring[(ear + 1) % m]));
            // Later corners move down one place in the ring, but their values still name the same
            // vertices. A square loses one corner here and leaves three for the fan below.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
        }
        for (size_t i = 1; i + 1 < ring.size(); ++i)
            addTriangle(static_cast<uint16_t>(base + ring[0]), static_cast<uint16_t>(base + ring[i]),
                        static_cast<uint16_t>(base + ring[i + 1]));
    }
    if (borderWidth > 0 && border.a > 0) addStroke(points, borderWidth, border, true);
}

void DrawNode::drawQuadBezier(Vec2 from, Vec2 control, Vec2 to, float width, Color4 color, int segments) {
    // At least one segment, as `t` divides by the count; one gives the straight line between the
    // ends.
    segments = std::max(segments, 1);
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1 - t;
        // The weights add up to 1: halfway they are 0.25, 0.5 and 0.25.
        points.push_back(u * u * from + 2 * u * t * control + t * t * to);
    }
    addStroke(points, width, color, false);
}

void DrawNode::drawCubicBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, float width, Color4 color,
                               int segments) {
    segments = std::max(segments, 1);
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(segments) + 1);
    // Runs to `segments` inclusive, so `t` reaches exactly 0 and 1 and the stroke meets both end
    // points.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1 - t;
        points.push_back(u * u * u * from + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * to);
    }
    addStroke(points, width, color, false);
}

void DrawNode::clear() {
    // The three go together: batches hold positions in the other two arrays, and with none left
    // the next shape opens a new one at 0.
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawNode::draw(Renderer& renderer, const Mat3& world) {
    if (_vertices.empty()) return;
    const Color3 tint = displayedColor();
    const uint8_t opacity = displayedOpacity();
    for (size_t b = 0; b < _batches.size(); ++b) {
        const Batch& batch = _batches[b];
        // A batch stores only where it starts; it ends where the next one starts, or at the end of
        // the array.
        const size_t vertexEnd = b + 1 < _batches.size() ? _batches[b + 1].firstVertex : _vertices.size();
        const size_t indexEnd = b + 1 < _batches.size() ? _batches[b + 1].firstIndex : _indices.size();
        _scratch.clear();
        for (size_t i = batch.firstVertex; i < vertexEnd; ++i) {
            const Corner& corner = _vertices[i];
            const Color3 rgb{scaleChannel(corner.color.r, tint.r), scaleChannel(corner.color.g, tint.g),
                             scaleChannel(corner.color.b, tint.b)};
            // The scratch list starts at the batch's first vertex, so the stored indices fit it
            // without any shift.
            _scratch.push_back({transformPoint(world, corner.position),
                                {0, 0},
                                vertexColor(rgb, scaleChannel(corner.color.a, opacity), _blend)});
        }
        renderer.drawTriangles(nullptr, _scratch,
                               std::span(_indices).subspan(batch.firstIndex, indexEnd - batch.firstIndex), _blend,
                               shader().get());
    }
}

}  // namespace ondavel
