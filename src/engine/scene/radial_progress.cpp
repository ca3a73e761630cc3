/*
 * Draws the part of a picture that a percentage reveals, as a clockwise sweep or as a bar. The
 * work is done in a unit box that stands for the untrimmed picture with y upwards: `revealed`
 * gives the shape as convex pieces, `clipToBox` cuts them to the area that has pixels, and draw
 * maps the result to the node's size and to texture coordinates. The picture is therefore
 * uncovered, not squeezed. The setters only store values, as the geometry is built again at each
 * draw.
 */
#include "engine/scene/radial_progress.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"

namespace ondavel {
namespace {

constexpr float kFull = 100;
constexpr float kTwoPi = 6.28318530717958647692F;
constexpr Vec2 kCentre{0.5F, 0.5F};
// The box's corners clockwise from the top right, each with its angle clockwise from 12 o'clock (in turns).
constexpr std::array<std::pair<Vec2, float>, 4> kCorners{
    {{{1, 1}, 0.125F}, {{1, 0}, 0.375F}, {{0, 0}, 0.625F}, {{0, 1}, 0.875F}}};

using Polygon = std::vector<Vec2>;

// Cuts a convex polygon to an axis-aligned box (each side in turn).
Polygon clipToBox(Polygon polygon, const Rect& box) {
    auto cut = [&](auto inside, auto crossing) {
        Polygon out;
        // Walks the edges in order, the last one leading back to the first corner. A polygon
        // already cut away entirely skips the loop and stays empty.
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) out.push_back(a);
            // Called only when the ends lie on different sides, so the divisor in `crossing` is
            // not 0.
            if (inside(a) != inside(b)) out.push_back(crossing(a, b));
        }
        polygon = std::move(out);
    };
    auto atX = [](float x) {
        // The edge from (0, 0) to (1, 0.5) crosses x = 0.5 at y = 0.25.
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    cut([&](Vec2 p) { return p.x >= box.minX(); }, atX(box.minX()));
    cut([&](Vec2 p) { return p.x <= box.maxX(); }, atX(box.maxX()));
    cut([&](Vec2 p) { return p.y >= box.minY(); }, atY(box.minY()));
    cut([&](Vec2 p) { return p.y <= box.maxY(); }, atY(box.maxY()));
    return polygon;
}

// The revealed part of the unit box, as convex pieces.
std::vector<Polygon> revealed(RadialProgress::Kind kind, float fraction) {
    if (kind == RadialProgress::Kind::horizontalBar) return {{{0, 0}, {fraction, 0}, {fraction, 1}, {0, 1}}};
    if (kind == RadialProgress::Kind::verticalBar) return {{{0, 0}, {1, 0}, {1, fraction}, {0, fraction}}};
    // A fan from the centre along the edge, from 12 o'clock round to the sweep's end.
    Polygon edge{{0.5F, 1}};
    // Strictly less, so a sweep that ends exactly on a corner does not get that point twice.
    for (const auto& [corner, turn] : kCorners)
        if (turn < fraction) edge.push_back(corner);
    const Vec2 direction{std::sin(fraction * kTwoPi), std::cos(fraction * kTwoPi)};
    // Dividing by the larger component stretches the direction to the box's edge. A fraction of
    // 0.3 passes the top right corner and ends near (1, 0.34).
    edge.push_back(kCentre + direction * (0.5F / std::max(std::abs(direction.x), std::abs(direction.y))));
    std::vector<Polygon> pieces;
    // Kept as separate triangles because the whole fan is not convex beyond half a turn, and the
    // clipping needs convex input. A full sweep gives five.
    for (size_t i = 0; i + 1 < edge.size(); ++i) pieces.push_back({kCentre, edge[i], edge[i + 1]});
    return pieces;
}

}  // namespace

RadialProgress::RadialProgress(std::shared_ptr<SpriteFrame> frame, Kind kind) : _kind(kind) {
    setFrame(std::move(frame));
}

RadialProgress::RadialProgress(std::string_view frameOrFile, Kind kind) : _kind(kind) {
    setFrame(frameOrFile);
}

bool RadialProgress::setFrame(std::string_view frameOrFile) {
    auto frame = engine().frames().frameOrFile(frameOrFile);
    const bool found = frame != nullptr;
    // Passed on even when nothing was found: the old picture is then dropped, while the node keeps
    // its size.
    setFrame(std::move(frame));
    return found;
}

void RadialProgress::setFrame(std::shared_ptr<SpriteFrame> frame) {
    _frame = std::move(frame);
    // Replaces a size set earlier, so a custom size has to be set after the frame.
    if (_frame) setSize(_frame->originalSize);
}

void RadialProgress::setPercentage(float percentage) {
    _percentage = percentage > 0 ? std::min(percentage, kFull) : 0;  // NaN too
}

void RadialProgress::draw(Renderer& renderer, const Mat3& world) {
    if (!_frame || !_frame->texture || _percentage <= 0) return;
    const Size original = _frame->originalSize;
    const Rect trimmed = _frame->trimmedRect();
    if (original.width <= 0 || original.height <= 0 || trimmed.width <= 0 || trimmed.height <= 0) return;
    // The trimmed area as fractions of the original: 80 by 40 at (10, 5) in a 100 by 50 picture
    // gives 0.1, 0.1, 0.8, 0.8. The check above keeps the divisors here and below from being 0.
    const Rect picture{trimmed.x / original.width, trimmed.y / original.height, trimmed.width / original.width,
                       trimmed.height / original.height};
    const Size box = size();
    const Color4 color = vertexColor(displayedColor(), displayedOpacity(), BlendMode::normal);

    _vertices.clear();
    _indices.clear();
    for (const Polygon& piece : revealed(_kind, _percentage / kFull)) {
        const Polygon cut = clipToBox(piece, picture);
        // The piece lies in the trimmed-off margin, or only touches the picture.
        if (cut.size() < 3) continue;
        const auto base = static_cast<uint16_t>(_vertices.size());
        for (const Vec2& p : cut) {
            // From the whole box to the trimmed area: with x 0.1 and width 0.8, a point at 0.3
            // becomes 0.25.
            const Vec2 inPicture{(p.x - picture.x) / picture.width, (p.y - picture.y) / picture.height};
            _vertices.push_back(
                {transformPoint(world, {p.x * box.width, p.y * box.height}), _frame->uvAt(inPicture), color});
        }
        // A fan from the first corner, which works because a cut piece stays convex: five corners
        // give the triangles 0-1-2, 0-2-3 and 0-3-4.
        for (size_t i = 1; i + 1 < cut.size(); ++i)
            _indices.insert(_indices.end(),
                            {base, static_cast<uint16_t>(base + i), static_cast<uint16_t>(base + i + 1)});
    }
    // A small percentage may reveal nothing but empty margin.
    if (_indices.empty()) return;
    renderer.drawTriangles(_frame->texture.get(), _vertices, _indices, BlendMode::normal, shader().get());
}

}  // namespace ondavel
