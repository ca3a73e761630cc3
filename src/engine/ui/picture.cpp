/*
 * Turns a frame and optional cap insets into something a widget can draw. The drawing node, a
 * Sprite or a NineSlice, is built on the first draw and dropped whenever the frame or the insets
 * change, so it cannot show outdated settings. draw places that node over the area, while drawPart
 * builds its own quad for a plain picture and uses a narrower draw for a nine-slice.
 */
#include "engine/ui/picture.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"

namespace ondavel {

Picture::Picture() = default;

// Defined here because the header only declares Node, and destroying the unique_ptr needs the full
// type.
Picture::~Picture() = default;

// The frame is shared with the source, but the drawing node is not: the copy builds its own when
// first drawn.
Picture::Picture(const Picture& o) : _frame(o._frame), _capInsets(o._capInsets) {}

Picture& Picture::operator=(const Picture& o) {
    if (this != &o) {
        _frame = o._frame;
        _capInsets = o._capInsets;
        _node.reset();
    }
    return *this;
}

bool Picture::load(std::string_view frameOrFile) {
    if (frameOrFile.empty()) {
        setFrame(nullptr);
        return true;
    }
    auto frame = engine().frames().frameOrFile(frameOrFile);
    // Read before the move below, which leaves the pointer null. A name that is not found also
    // removes the picture shown before.
    const bool found = frame != nullptr;
    setFrame(std::move(frame));
    return found;
}

void Picture::setFrame(std::shared_ptr<SpriteFrame> frame) {
    _frame = std::move(frame);
    _node.reset();
}

void Picture::setNineSlice(std::optional<Rect> capInsets) {
    _capInsets = capInsets;
    _node.reset();
}

Size Picture::naturalSize() const {
    return _frame ? _frame->originalSize : Size{};
}

Node& Picture::node() {
    // The callers check the frame first, so the node is not built for an empty picture.
    if (!_node) _node = _capInsets ? std::unique_ptr<Node>(make<NineSlice>(_frame, *_capInsets)) : make<Sprite>(_frame);
    return *_node;
}

void Picture::draw(Renderer& renderer, const Mat3& world, Rect area, uint8_t opacity, Color3 color) {
    if (!_frame || !_frame->texture) return;
    Node& n = node();
    // Place and size are set on each draw, so one node serves an area that changes between frames.
    n.setPosition(area.x, area.y);
    n.setSize(area.width, area.height);
    n.visit(renderer, world, opacity, color);
}

void Picture::drawPart(Renderer& renderer, const Mat3& world, Rect area, float from, float to, uint8_t opacity,
                       Color3 color) {
    if (!_frame || !_frame->texture) return;
    from = std::clamp(from, 0.0F, 1.0F);
    // The lower bound is the clamped start, so a reversed span becomes empty and draws nothing.
    to = std::clamp(to, from, 1.0F);
    if (to <= from) return;
    if (_capInsets) {
        draw(renderer, world, {area.x + from * area.width, area.y, (to - from) * area.width, area.height}, opacity,
             color);
        return;
    }
    const Size original = _frame->originalSize;
    if (original.width <= 0 || original.height <= 0) return;
    // The trimmed picture, stretched over the area, then cut to the span.
    const float sx = area.width / original.width;
    // The scale comes from the untrimmed size, so trimmed margins keep their share of the area.
    // With an original width of 100, trimmed to 10..90, and an area 200 wide at x 0, the pixels
    // cover 20..180.
    const float sy = area.height / original.height;
    const Rect trimmed = _frame->trimmedRect();
    const float left = area.x + trimmed.minX() * sx;
    const float right = area.x + trimmed.maxX() * sx;
    const float cutLeft = std::max(left, area.x + from * area.width);
    const float cutRight = std::min(right, area.x + to * area.width);
    // A span that lies wholly in a trimmed margin has nothing to show. The second test also keeps
    // the divisions below from dividing by zero.
    if (cutRight <= cutLeft || right <= left) return;
    // Fractions count from the trimmed edge, not from the area's: in the example above, a span of
    // 0 to 0.25 ends at x 50, so f1 is (50 - 20) / 160 = 0.1875.
    const float f0 = (cutLeft - left) / (right - left);
    const float f1 = (cutRight - left) / (right - left);
    const float bottom = area.y + trimmed.minY() * sy;
    const float top = area.y + trimmed.maxY() * sy;
    const Color4 tint = vertexColor(color, opacity, BlendMode::normal);
    const Vertex quad[4] = {{transformPoint(world, {cutLeft, bottom}), _frame->uvAt({f0, 0}), tint},
                            {transformPoint(world, {cutRight, bottom}), _frame->uvAt({f1, 0}), tint},
                            {transformPoint(world, {cutLeft, top}), _frame->uvAt({f0, 1}), tint},
                            {transformPoint(world, {cutRight, top}), _frame->uvAt({f1, 1}), tint}};
    renderer.drawQuad(_frame->texture.get(), quad);
}

}  // namespace ondavel
