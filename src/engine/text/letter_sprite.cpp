#include "engine/text/letter_sprite.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"

namespace ondavel {
namespace {

// As a label draws its glyphs: larger text from glyphs of this size, scaled up, and effects at most this wide.
constexpr int MAX_GLYPH_PIXELS = 256;
constexpr float MAX_EFFECT_PIXELS = 48;

uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

float effectPixels(float designUnits, float pixelsPerUnit) {
    const float pixels = designUnits * pixelsPerUnit;
    return pixels > 0 ? std::min(pixels, MAX_EFFECT_PIXELS) : 0;
}

int rasterSize(float fontSize, float pixelsPerUnit) {
    const float pixels = fontSize * pixelsPerUnit;
    if (!(pixels >= 1)) return 1;
    return static_cast<int>(std::lround(std::min(pixels, static_cast<float>(MAX_GLYPH_PIXELS))));
}

}  // namespace

void LetterSprite::draw(Renderer& renderer, const Mat3& world) {
    const auto* label = dynamic_cast<const Label*>(parent());
    if (!label || !label->layout() || _glyph >= label->layout()->glyphs().size()) return;
    const TextLayout::Glyph& glyph = label->layout()->glyphs()[_glyph];
    // The font the label was laid out in: its glyph numbers mean nothing in another.
    const Font* font = engine().fonts().font(label->font().empty() ? Label::defaultFont() : label->font());
    if (!font) return;
    GlyphAtlas& atlas = engine().fonts().atlas();
    const float fontSize = label->fontSize();
    const float ppu = renderer.pixelsPerUnit();
    const int pixelSize = rasterSize(fontSize, ppu);
    const float scale = static_cast<float>(pixelSize) / fontSize;
    const bool snap = world[0][1] == 0 && world[1][0] == 0 && ppu > 0;
    const Rect viewport = renderer.viewport();
    const uint8_t opacity = displayedOpacity();

    auto layer = [&](float stroke, float blur, Color4 color, Vec2 offset) {
        const Color4 tint = vertexColor(color.rgb(), multiply(color.a, opacity), BlendMode::normal);
        if (tint.a == 0) return;
        const AtlasGlyph& entry = atlas.glyph(*font, glyph.index, pixelSize, stroke, blur);
        if (!entry.texture) return;
        Vec2 shift{0, 0};
        if (snap) {
            const Vec2 pixel = transformPoint(world, offset) * ppu + Vec2{viewport.x, viewport.y};
            shift = (glm::round(pixel) - pixel) / ppu;
        }
        const float x0 = offset.x + static_cast<float>(entry.left) / scale;
        const float y1 = offset.y + static_cast<float>(entry.top) / scale;
        const float x1 = x0 + static_cast<float>(entry.width) / scale;
        const float y0 = y1 - static_cast<float>(entry.height) / scale;
        const Vec2 uv0 = entry.uvTopLeft;
        const Vec2 uv1 = entry.uvBottomRight;
        const Vertex quad[4] = {{transformPoint(world, {x0, y0}) + shift, {uv0.x, uv1.y}, tint},
                                {transformPoint(world, {x1, y0}) + shift, {uv1.x, uv1.y}, tint},
                                {transformPoint(world, {x0, y1}) + shift, {uv0.x, uv0.y}, tint},
                                {transformPoint(world, {x1, y1}) + shift, {uv1.x, uv0.y}, tint}};
        renderer.drawQuad(entry.texture, quad, BlendMode::normal, label->shader().get());
    };

    const auto& outline = label->outline();
    const float stroke = outline ? effectPixels(outline->width, scale) : 0;
    if (const auto& shadow = label->shadow())
        layer(stroke, effectPixels(shadow->blur, scale), shadow->color, shadow->offset);
    if (const auto& glow = label->glow()) {
        const float radius = effectPixels(glow->radius, scale);
        layer(stroke + radius / 2, radius / 2, glow->color, {0, 0});
    }
    if (outline) layer(stroke, 0, outline->color, {0, 0});
    const Color3 tint = displayedColor();
    const Color4 text = label->textColor();
    layer(0, 0, {multiply(text.r, tint.r), multiply(text.g, tint.g), multiply(text.b, tint.b), text.a}, {0, 0});
}

}  // namespace ondavel
