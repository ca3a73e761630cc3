#pragma once

#include <vector>

#include "engine/core/types.h"

namespace ondavel {

// A convex outline on a tile map, in pixels with y down (a tile's diamond, an object's footprint).
class MapPolygon {
public:
    struct Box {
        float left;
        float top;
        float right;
        float bottom;
    };

    MapPolygon() = default;
    explicit MapPolygon(std::vector<Vec2> points) : _points(std::move(points)) {}

    const std::vector<Vec2>& points() const { return _points; }
    // The smallest upright box around it; all zero for no points.
    Box boundingBox() const;
    // True when the two overlap by more than an edge: separated along no edge's normal. An empty one meets nothing.
    bool collideWith(const MapPolygon& other) const;

private:
    std::vector<Vec2> _points;
};

}  // namespace ondavel
