/*
 * Turns a packed rectangle in texture pixels into what drawing needs: a size and place in design
 * units, through the texture's scale, and texture coordinates, through its size in pixels.
 */
#include "engine/render/sprite_frame.h"

#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace ondavel {

Size SpriteFrame::trimmedSize() const {
    const float scale = texture ? texture->scale() : 1;
    return rotated ? Size{rect.height / scale, rect.width / scale} : Size{rect.width / scale, rect.height / scale};
}

Rect SpriteFrame::trimmedRect() const {
    // Centres the picture, then shifts it: 100 wide, trimmed to 60, with offset.x 5, it starts at
    // (100 - 60) / 2 + 5 = 25.
    const Size trimmed = trimmedSize();
    return {(originalSize.width - trimmed.width) / 2 + offset.x, (originalSize.height - trimmed.height) / 2 + offset.y,
            trimmed.width, trimmed.height};
}

// Needs a texture, where trimmedSize() falls back to a scale of 1 without one.
Vec2 SpriteFrame::uvAt(Vec2 fraction) const {
    const float w = static_cast<float>(texture->pixelWidth());
    const float h = static_cast<float>(texture->pixelHeight());
    const float u0 = rect.x / w;
    const float u1 = (rect.x + rect.width) / w;
    const float v0 = rect.y / h;
    const float v1 = (rect.y + rect.height) / h;
    // Packed a quarter turn clockwise: the picture's left edge runs along the top of the packed rectangle.
    if (rotated) return {u0 + fraction.y * (u1 - u0), v0 + fraction.x * (v1 - v0)};
    // Since v runs down and the fraction up, fraction.y 0 gives v1, the lower edge.
    return {u0 + fraction.x * (u1 - u0), v1 - fraction.y * (v1 - v0)};
}

std::shared_ptr<SpriteFrame> SpriteFrame::whole(std::shared_ptr<Texture> texture) {
    require(texture != nullptr, "SpriteFrame::whole() - texture is null");
    auto frame = std::make_shared<SpriteFrame>();
    frame->rect = {0, 0, static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight())};
    frame->originalSize = texture->size();
    frame->texture = std::move(texture);
    return frame;
}

}  // namespace ondavel
