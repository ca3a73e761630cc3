/*
 * Draws a frame as a textured quad, or as a triangle fan when the frame has a usable outline.
 * Changes of frame, flip or size only mark the layout stale; the next draw has layoutQuad rebuild
 * the local corners and texture coordinates, then transforms them by the world matrix. Both arrays
 * run lower left, lower right, upper left, upper right before flipping, and the outline path
 * relies on the first and last being opposite corners.
 */
#include "engine/scene/sprite.h"

#include <array>

#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"

namespace ondavel {
namespace {

// An outline is drawn as a fan about its first corner; one with more corners than this draws the rectangle.
constexpr size_t kMostOutlineCorners = 16;

// One table serves every outline: the triangles are 0-1-2, 0-2-3, 0-3-4 and so on, and n corners
// use the first (n - 2) * 3 entries, so five corners use nine.
constexpr std::array<uint16_t, (kMostOutlineCorners - 2) * 3> kFan = [] {
    std::array<uint16_t, (kMostOutlineCorners - 2) * 3> fan{};
    for (size_t i = 0; i + 2 < kMostOutlineCorners; ++i) {
        fan[i * 3] = 0;
        fan[i * 3 + 1] = static_cast<uint16_t>(i + 1);
        fan[i * 3 + 2] = static_cast<uint16_t>(i + 2);
    }
    return fan;
}();

}  // namespace

Sprite::Sprite() = default;

Sprite::Sprite(std::string_view frameOrFile) {
    setFrame(frameOrFile);
}

Sprite::Sprite(std::shared_ptr<SpriteFrame> frame) {
    setFrame(std::move(frame));
}

bool Sprite::setFrame(std::string_view frameOrFile) {
    auto frame = engine().frames().frameOrFile(frameOrFile);
    const bool found = frame != nullptr;
    // A null frame is passed on too, so an unknown name empties the sprite instead of leaving the
    // old picture. `found` has to be taken before this move.
    setFrame(std::move(frame));
    return found;
}

void Sprite::setFrame(std::shared_ptr<SpriteFrame> frame) {
    _frame = std::move(frame);
    // An emptied sprite keeps its last size.
    if (_frame) Node::setSize(_frame->originalSize);
    _stale = true;
}

void Sprite::setFlippedX(bool flipped) {
    _flipX = flipped;
    _stale = true;
}

void Sprite::setFlippedY(bool flipped) {
    _flipY = flipped;
    _stale = true;
}

void Sprite::setSize(Size size) {
    Node::setSize(size);
    _stale = true;
}

// Needs a frame; draw checks for one before calling.
void Sprite::layoutQuad() {
    _stale = false;
    const Size box = size();
    const Size original = _frame->originalSize;
    // Scales from the frame's untrimmed size to the node's box; an empty original gives 0 rather
    // than a division by zero. An original 100 wide in a box of 200 gives 2, so a trimmed part
    // from 10 to 60 lands at 20 to 120.
    const float sx = original.width > 0 ? box.width / original.width : 0;
    const float sy = original.height > 0 ? box.height / original.height : 0;
    Rect trimmed = _frame->trimmedRect();
    float left = trimmed.minX() * sx, right = trimmed.maxX() * sx;
    float bottom = trimmed.minY() * sy, top = trimmed.maxY() * sy;
    // Mirrors the edges about the box while the texture coordinates stay put. The part from 20 to
    // 120 in a box of 200 becomes left 180 and right 80; left lying beyond right is what turns the
    // picture round.
    if (_flipX) std::tie(left, right) = std::pair(box.width - left, box.width - right);
    if (_flipY) std::tie(bottom, top) = std::pair(box.height - bottom, box.height - top);
    _corners[0] = {left, bottom};
    _corners[1] = {right, bottom};
    _corners[2] = {left, top};
    _corners[3] = {right, top};
    _uvs[0] = _frame->uvAt({0, 0});
    _uvs[1] = _frame->uvAt({1, 0});
    _uvs[2] = _frame->uvAt({0, 1});
    _uvs[3] = _frame->uvAt({1, 1});
}

void Sprite::draw(Renderer& renderer, const Mat3& world) {
    if (!_frame || !_frame->texture) return;
    if (_stale) layoutQuad();
    const Color4 tint = vertexColor(displayedColor(), displayedOpacity(), _blend);
    // The outline's corners lie where its fractions fall in the quad (flipped with it). A shader state may sample
    // beyond the point it draws (a blur, a glow): it gets the whole quad.
    const auto& outline = _frame->outline;
    if (outline.size() >= 3 && outline.size() <= kMostOutlineCorners && !shader()) {
        const Vec2 low = _corners[0];
        // Negative along a flipped axis, which mirrors the outline with no extra case: from 180
        // with a span of -100, a fraction of 0.25 falls at 155.
        const Vec2 span = _corners[3] - _corners[0];
        std::array<Vertex, kMostOutlineCorners> shape;
        for (size_t i = 0; i < outline.size(); ++i)
            shape[i] = {transformPoint(world, low + outline[i].fraction * span), outline[i].uv, tint};
        renderer.drawTriangles(_frame->texture.get(), std::span(shape.data(), outline.size()),
                               std::span(kFan.data(), (outline.size() - 2) * 3), _blend);
        return;
    }
    const Vertex quad[4] = {{transformPoint(world, _corners[0]), _uvs[0], tint},
                            {transformPoint(world, _corners[1]), _uvs[1], tint},
                            {transformPoint(world, _corners[2]), _uvs[2], tint},
                            {transformPoint(world, _corners[3]), _uvs[3], tint}};
    renderer.drawQuad(_frame->texture.get(), quad, _blend, shader().get());
}

}  // namespace ondavel
