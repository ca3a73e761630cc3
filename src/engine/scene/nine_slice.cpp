/*
 * Cuts a picture into three bands per axis, maps the band edges from the frame's size to the
 * node's size and draws the resulting grid as textured quads. Changing the frame, the insets or
 * the size only marks the quads stale. The next draw rebuilds them in local space, and each draw
 * applies the world transform and tint, so moving or recolouring the node costs no new layout.
 */
#include "engine/scene/nine_slice.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"

namespace ondavel {
namespace {

// Where the three bands of one axis start and end, in the frame and on screen: the caps at both ends keep their
// length, shrunk evenly when the length is too short for both.
struct Bands {
    float source[4];
    float target[4];
};

Bands bands(float sourceLength, float startCap, float endCap, float targetLength) {
    startCap = std::clamp(startCap, 0.0F, sourceLength);
    // The end cap gets at most what the start cap leaves, so the source edges stay in ascending
    // order: in a length of 100, caps of 70 and 50 become 70 and 30.
    endCap = std::clamp(endCap, 0.0F, sourceLength - startCap);
    const float caps = startCap + endCap;
    // Caps of 20 and 30 in a target of 25 shrink by 0.5 to 10 and 15; the middle band then runs
    // from 10 to 10 and vanishes.
    const float shrink = caps > targetLength && caps > 0 ? targetLength / caps : 1;
    return {{0, startCap, sourceLength - endCap, sourceLength},
            {0, startCap * shrink, targetLength - endCap * shrink, targetLength}};
}

// Maps a source coordinate linearly within its band: with 20..80 stretched to 20..180, 50 lands on
// 100. A band without source length maps to its target start, which avoids dividing by zero.
float mapBand(const Bands& b, int band, float source) {
    const float from = b.source[band + 1] - b.source[band];
    const float to = b.target[band + 1] - b.target[band];
    return b.target[band] + (from > 0 ? (source - b.source[band]) * to / from : 0);
}

}  // namespace

NineSlice::NineSlice(std::string_view frameOrFile, Rect capInsets) : _capInsets(capInsets) {
    setFrame(frameOrFile);
}

NineSlice::NineSlice(std::shared_ptr<SpriteFrame> frame, Rect capInsets) : _capInsets(capInsets) {
    setFrame(std::move(frame));
}

void NineSlice::setFrame(std::shared_ptr<SpriteFrame> frame) {
    _frame = std::move(frame);
    // A null frame leaves the node at its previous size.
    if (_frame) Node::setSize(_frame->originalSize);
    _stale = true;
}

bool NineSlice::setFrame(std::string_view frameOrFile) {
    auto frame = engine().frames().frameOrFile(frameOrFile);
    const bool found = frame != nullptr;
    setFrame(std::move(frame));
    return found;
}

void NineSlice::setCapInsets(Rect capInsets) {
    _capInsets = capInsets;
    _stale = true;
}

void NineSlice::setSize(Size size) {
    Node::setSize(size);
    _stale = true;
}

void NineSlice::layoutQuads() {
    _stale = false;
    _quads.clear();
    const Size original = _frame->originalSize;
    Rect centre = _capInsets;
    if (centre.width <= 0 || centre.height <= 0)
        centre = {original.width / 3, original.height / 3, original.width / 3, original.height / 3};
    // The insets count from the top; the bands count from the bottom, as y runs.
    const Bands columns = bands(original.width, centre.x, original.width - centre.maxX(), size().width);
    // In a frame 100 high, insets with y 20 and height 50 end at 70 from the top, so the bottom
    // cap is 30 and the top cap 20.
    const Bands rows = bands(original.height, original.height - centre.maxY(), centre.y, size().height);
    // A trimmed frame covers only part of the untrimmed one: each part draws what of the picture falls in it.
    const Rect picture = _frame->trimmedRect();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{columns.source[column], rows.source[row],
                            columns.source[column + 1] - columns.source[column],
                            rows.source[row + 1] - rows.source[row]};
            const Rect part = cell.intersection(picture);
            if (part.width <= 0 || part.height <= 0) continue;
            std::array<Corner, 4> quad;
            const Vec2 corners[4] = {{part.minX(), part.minY()},
                                     {part.maxX(), part.minY()},
                                     {part.minX(), part.maxY()},
                                     {part.maxX(), part.maxY()}};
            for (size_t i = 0; i < 4; ++i) {
                const Vec2 c = corners[i];
                quad[i].position = {mapBand(columns, column, c.x), mapBand(rows, row, c.y)};
                // The uv is taken from the unstretched point, as a fraction of the trimmed
                // rectangle, while the position is the stretched one; the difference between them
                // is what scales the picture.
                quad[i].uv = _frame->uvAt({(c.x - picture.x) / picture.width, (c.y - picture.y) / picture.height});
            }
            _quads.push_back(quad);
        }
    }
}

void NineSlice::draw(Renderer& renderer, const Mat3& world) {
    // Checked before the layout, which reads the frame without a test of its own.
    if (!_frame || !_frame->texture) return;
    if (_stale) layoutQuads();
    const Color4 tint = vertexColor(displayedColor(), displayedOpacity(), BlendMode::normal);
    for (const auto& quad : _quads) {
        const Vertex corners[4] = {{transformPoint(world, quad[0].position), quad[0].uv, tint},
                                   {transformPoint(world, quad[1].position), quad[1].uv, tint},
                                   {transformPoint(world, quad[2].position), quad[2].uv, tint},
                                   {transformPoint(world, quad[3].position), quad[3].uv, tint}};
        renderer.drawQuad(_frame->texture.get(), corners, BlendMode::normal, shader().get());
    }
}

}  // namespace ondavel
