/*
 * Draws the node's box as one untextured quad, with its colours worked out at each draw, so a new
 * tint, opacity or size needs no rebuilding.
 */
#include "engine/scene/color_layer.h"

#include "engine/render/renderer.h"

namespace ondavel {
namespace {

// Multiplies two channels as fractions of 255, rounded to the nearest: 128 by 128 gives 16511 /
// 255, so 64, and 255 leaves the other value unchanged.
uint8_t times(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

ColorLayer::ColorLayer(Color4 color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Mat3& world) {
    const Color3 tint = displayedColor();
    const uint8_t opacity = displayedOpacity();
    Color4 bottom = vertexColor(tint, opacity, BlendMode::normal);
    Color4 top = bottom;
    if (_gradient) {
        auto shade = [&](Color4 c) {
            return vertexColor({times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b)}, times(c.a, opacity),
                               BlendMode::normal);
        };
        bottom = shade(_gradient->first);
        top = shade(_gradient->second);
    }
    const Size box = size();
    // The corners go lower row first, left before right; each row has one colour, so the shade
    // changes only with height.
    const Vertex corners[4] = {{transformPoint(world, {0, 0}), {0, 0}, bottom},
                               {transformPoint(world, {box.width, 0}), {0, 0}, bottom},
                               {transformPoint(world, {0, box.height}), {0, 0}, top},
                               {transformPoint(world, {box.width, box.height}), {0, 0}, top}};
    renderer.drawQuad(nullptr, corners, BlendMode::normal, shader().get());
}

}  // namespace ondavel
