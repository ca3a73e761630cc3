#include "engine/scene/sprite.h"

#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"

namespace ondavel {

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
    setFrame(std::move(frame));
    return found;
}

void Sprite::setFrame(std::shared_ptr<SpriteFrame> frame) {
    _frame = std::move(frame);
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

void Sprite::layoutQuad() {
    _stale = false;
    const Size box = size();
    const Size original = _frame->originalSize;
    const float sx = original.width > 0 ? box.width / original.width : 0;
    const float sy = original.height > 0 ? box.height / original.height : 0;
    Rect trimmed = _frame->trimmedRect();
    float left = trimmed.minX() * sx, right = trimmed.maxX() * sx;
    float bottom = trimmed.minY() * sy, top = trimmed.maxY() * sy;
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
    const Vertex quad[4] = {{transformPoint(world, _corners[0]), _uvs[0], tint},
                            {transformPoint(world, _corners[1]), _uvs[1], tint},
                            {transformPoint(world, _corners[2]), _uvs[2], tint},
                            {transformPoint(world, _corners[3]), _uvs[3], tint}};
    renderer.drawQuad(_frame->texture.get(), quad, _blend, shader().get());
}

}  // namespace ondavel
