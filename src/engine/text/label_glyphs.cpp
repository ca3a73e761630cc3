/*
 * Draws a label's glyphs as textured quads, one pass over all glyphs per effect, from back to
 * front: shadow, glow, outline, text. Glyphs come from the shared atlas at a whole pixel size
 * close to their size on screen, and their boxes are scaled back to design units before the world
 * transform. Style and shader come from `label`, while opacity and tint come from `shown`.
 */
#include "engine/text/label_glyphs.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"

namespace ondavel {
namespace {

// Larger text is drawn from glyphs of this size, scaled up, so that one glyph always fits an atlas page.
constexpr int kMaxGlyphPixels = 256;
// Outlines, shadows and glows wider than this (in pixels) are drawn this wide.
constexpr float kMaxEffectPixels = 48;

// Treats bytes as fractions of 255, rounded to nearest: 255 leaves the other value unchanged, and
// 128 by 128 gives 64.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

float effectPixels(float designUnits, float pixelsPerUnit) {
    const float pixels = designUnits * pixelsPerUnit;
    return pixels > 0 ? std::min(pixels, kMaxEffectPixels) : 0;
}

// The pixel size glyphs are rasterised at: the text's size on the screen, rounded.
int rasterSize(float fontSize, float pixelsPerUnit) {
    const float pixels = fontSize * pixelsPerUnit;
    // Negated so that NaN also ends at size 1.
    if (!(pixels >= 1)) return 1;
    return static_cast<int>(std::lround(std::min(pixels, static_cast<float>(kMaxGlyphPixels))));
}

}  // namespace

void drawLabelGlyphs(Renderer& renderer, const Mat3& world, const Label& label, const Font& font,
                     std::span<const TextLayout::Glyph> glyphs, const Node& shown) {
    GlyphAtlas& atlas = engine().fonts().atlas();
    const float fontSize = label.fontSize();
    const float ppu = renderer.pixelsPerUnit();
    const int pixelSize = rasterSize(fontSize, ppu);
    // Taken from the rounded, capped size, not from `ppu`, so quads keep their design size. Text
    // of size 400 at one pixel per unit uses 256-pixel glyphs and a scale of 0.64, and a glyph 128
    // pixels wide is drawn 200 units wide.
    const float scale = static_cast<float>(pixelSize) / fontSize;  // glyph pixels per design unit
    // Only without rotation or skew do glyph edges run along the pixel grid, so only then does
    // moving to whole pixels help.
    const bool snap = world[0][1] == 0 && world[1][0] == 0 && ppu > 0;
    const Rect viewport = renderer.viewport();
    const uint8_t opacity = shown.displayedOpacity();

    auto layer = [&](float stroke, float blur, Color4 color, Vec2 offset) {
        const Color4 tint = vertexColor(color.rgb(), multiply(color.a, opacity), BlendMode::normal);
        // Leaves before touching the atlas, so an invisible layer rasterises nothing.
        if (tint.a == 0) return;
        for (const TextLayout::Glyph& glyph : glyphs) {
            const AtlasGlyph& entry = atlas.glyph(font, glyph.index, pixelSize, stroke, blur);
            if (!entry.texture) continue;
            const Vec2 origin = glyph.origin + offset;
            Vec2 shift{0, 0};
            if (snap) {
                // The viewport's corner is added because rounding must follow the target's pixel
                // grid, not the viewport's own. A pen at pixel 10.3 is moved back by 0.3 pixels,
                // and all four corners get the same shift, so the quad keeps its size.
                const Vec2 pixel = transformPoint(world, origin) * ppu + Vec2{viewport.x, viewport.y};
                shift = (glm::round(pixel) - pixel) / ppu;
            }
            const float x0 = origin.x + static_cast<float>(entry.left) / scale;
            // `top` is measured upwards from the baseline, so the top edge comes first and the
            // height is subtracted from it.
            const float y1 = origin.y + static_cast<float>(entry.top) / scale;
            const float x1 = x0 + static_cast<float>(entry.width) / scale;
            const float y0 = y1 - static_cast<float>(entry.height) / scale;
            const Vec2 uv0 = entry.uvTopLeft;
            const Vec2 uv1 = entry.uvBottomRight;
            // Bitmap rows run from the top while y points up, so the lower corners take the larger
            // v.
            const Vertex quad[4] = {{transformPoint(world, {x0, y0}) + shift, {uv0.x, uv1.y}, tint},
                                    {transformPoint(world, {x1, y0}) + shift, {uv1.x, uv1.y}, tint},
                                    {transformPoint(world, {x0, y1}) + shift, {uv0.x, uv0.y}, tint},
                                    {transformPoint(world, {x1, y1}) + shift, {uv1.x, uv0.y}, tint}};
            renderer.drawQuad(entry.texture, quad, BlendMode::normal, label.shader().get());
        }
    };

    const auto& outline = label.outline();
    const float stroke = outline ? effectPixels(outline->width, scale) : 0;
    // Uses the outline's stroke as well, so the shadow has the shape of the outlined text.
    if (const auto& shadow = label.shadow())
        layer(stroke, effectPixels(shadow->blur, scale), shadow->color, shadow->offset);
    if (const auto& glow = label.glow()) {
        // Half the radius grows the shape and half blurs it: with a stroke of 2 and a radius of 6,
        // the glyph grows by 5 and the blur reaches 3 more, ending 6 beyond the outline.
        const float radius = effectPixels(glow->radius, scale);
        layer(stroke + radius / 2, radius / 2, glow->color, {0, 0});
    }
    if (outline) layer(stroke, 0, outline->color, {0, 0});
    // The node's colour tints only the text itself; the effects keep their own colours and share
    // just the opacity.
    const Color3 tint = shown.displayedColor();
    const Color4 text = label.textColor();
    layer(0, 0, {multiply(text.r, tint.r), multiply(text.g, tint.g), multiply(text.b, tint.b), text.a}, {0, 0});
}

}  // namespace ondavel
