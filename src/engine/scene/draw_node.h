#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace ondavel {

// Shapes drawn in code: lines, rectangles, circles, polygons, curves and dots, kept until `clear()` and drawn as
// triangles in one batch. Coordinates are the node's own (y up); colours are straight RGBA, multiplied by the
// node's displayed colour and opacity. Strokes are centred on their path and have sharp (mitred) corners.
class DrawNode : public Node {
public:
    static constexpr int defaultSegments = 48;

    DrawNode() = default;
    ONDAVEL_CLONEABLE(DrawNode)

    void drawLine(Vec2 from, Vec2 to, float width, Color4 color);
    // An open (or, when `closed`, closed) path of straight segments.
    void drawPolyline(std::span<const Vec2> points, float width, Color4 color, bool closed = false);
    void drawRect(const Rect& rect, float lineWidth, Color4 color);
    void drawSolidRect(const Rect& rect, Color4 fill);
    void drawCircle(Vec2 center, float radius, float lineWidth, Color4 color, int segments = defaultSegments);
    void drawSolidCircle(Vec2 center, float radius, Color4 fill, int segments = defaultSegments);
    // A simple polygon (convex or not, without self-crossings), filled, with an optional border.
    void drawPolygon(std::span<const Vec2> points, Color4 fill, float borderWidth = 0, Color4 border = {});
    void drawQuadBezier(Vec2 from, Vec2 control, Vec2 to, float width, Color4 color, int segments = defaultSegments);
    void drawCubicBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, float width, Color4 color,
                         int segments = defaultSegments);
    // A round dot of the given radius.
    void drawDot(Vec2 center, float radius, Color4 color);
    void clear();
    bool empty() const { return _vertices.empty(); }

    void setBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode blendMode() const { return _blend; }

protected:
    DrawNode(const DrawNode&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    struct Corner {
        Vec2 position;
        Color4 color;
    };
    // A run of vertices that one indexed draw can address.
    struct Batch {
        size_t firstVertex = 0;
        size_t firstIndex = 0;
    };

    // Starts a shape of `vertexCount` vertices; returns the index, within the current batch, of its first.
    uint16_t beginShape(size_t vertexCount);
    void addTriangle(uint16_t a, uint16_t b, uint16_t c);
    void addStroke(std::span<const Vec2> points, float width, Color4 color, bool closed);
    void addFan(std::span<const Vec2> points, Color4 color);

    std::vector<Corner> _vertices;
    std::vector<uint16_t> _indices;
    std::vector<Batch> _batches;
    BlendMode _blend = BlendMode::normal;
    std::vector<Vertex> _scratch;
};

}  // namespace ondavel
