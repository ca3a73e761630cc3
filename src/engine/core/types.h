#pragma once

#include <cstdint>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace ondavel {

using Vec2 = glm::vec2;
// A 2D affine transform, column-major, acting on (x, y, 1).
using Mat3 = glm::mat3;

struct Size {
    float width = 0;
    float height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// An axis-aligned rectangle: origin at its lower-left corner (y up).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float minX() const { return x; }
    float maxX() const { return x + width; }
    float minY() const { return y; }
    float maxY() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool intersects(const Rect& o) const { return x < o.maxX() && o.x < maxX() && y < o.maxY() && o.y < maxY(); }
    // The overlap of both, empty (zero size) when they do not meet.
    Rect intersection(const Rect& o) const;
    // The smallest rectangle holding both.
    Rect unite(const Rect& o) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color3 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    friend bool operator==(const Color3&, const Color3&) = default;
};

struct Color4 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr Color4() = default;
    constexpr Color4(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4(Color3 c, uint8_t alpha = 255) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    Color3 rgb() const { return {r, g, b}; }
    friend bool operator==(const Color4&, const Color4&) = default;
};

namespace colors {
inline constexpr Color3 white{255, 255, 255};
inline constexpr Color3 black{0, 0, 0};
}  // namespace colors

// Applies an affine transform to a point.
inline Vec2 transformPoint(const Mat3& m, Vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]};
}

}  // namespace ondavel
