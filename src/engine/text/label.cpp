#include "engine/text/label.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace ondavel {
namespace {

// Larger text is drawn from glyphs of this size, scaled up, so that one glyph always fits an atlas page.
constexpr int kMaxGlyphPixels = 256;
// Outlines, shadows and glows wider than this (in pixels) are drawn this wide.
constexpr float kMaxEffectPixels = 48;

std::string& defaultFontName() {
    static std::string name = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#2";
    return name;
}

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
    if (!(pixels >= 1)) return 1;
    return static_cast<int>(std::lround(std::min(pixels, static_cast<float>(kMaxGlyphPixels))));
}

}  // namespace

Label::Label(std::string text, float fontSize, std::string font)
    : _text(std::move(text)), _fontSize(fontSize), _font(std::move(font)) {
    relayout();
}

Label::Label(const Label&) = default;

void Label::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    relayout();
}

void Label::setFontSize(float size) {
    _fontSize = size;
    relayout();
}

void Label::setFont(std::string font) {
    _font = std::move(font);
    relayout();
}

void Label::setOutline(std::optional<TextOutline> outline) {
    _outline = outline;
}

void Label::setGlow(std::optional<TextGlow> glow) {
    _glow = glow;
}

void Label::setAlignment(HAlign h, VAlign v) {
    _hAlign = h;
    _vAlign = v;
    relayout();
}

void Label::setEndSpacesCount(bool count) {
    if (_endSpacesCount == count) return;
    _endSpacesCount = count;
    relayout();
}

void Label::setDimensions(Size area) {
    _dimensions = area;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = width;
    relayout();
}

float Label::lineHeight() const {
    if (!std::isfinite(_fontSize) || _fontSize <= 0) return 0;
    const Font* font = resolveFont();
    return font ? font->lineHeight() * _fontSize : 0;
}

Size Label::textSize() const {
    return _layout ? _layout->textSize() : Size{};
}

int Label::lineCount() const {
    return _layout ? _layout->lineCount() : 0;
}

void Label::setDefaultFont(std::string font) {
    defaultFontName() = std::move(font);
}

const std::string& Label::defaultFont() {
    return defaultFontName();
}

const Font* Label::resolveFont() const {
    return engine().fonts().font(_font.empty() ? defaultFont() : _font);
}

void Label::relayout() {
    TextFormat format{_fontSize, _maxLineWidth > 0 ? _maxLineWidth : 0, _dimensions, _hAlign, _vAlign, _endSpacesCount};
    if (_dimensions.width > 0 && (format.wrapWidth == 0 || _dimensions.width < format.wrapWidth))
        format.wrapWidth = _dimensions.width;
    // An empty label needs no font, so it can be made before there is an engine.
    _layoutFont = _font.empty() ? defaultFont() : _font;
    const Font* font = _text.empty() ? nullptr : engine().fonts().font(_layoutFont);
    _layout = font ? std::make_shared<const TextLayout>(*font, _text, format) : nullptr;
    Node::setSize(_layout ? _layout->boxSize() : _dimensions);
}

void Label::draw(Renderer& renderer, const Mat3& world) {
    if (!_layout || _layout->glyphs().empty()) return;
    // The font the layout was made with: its glyph numbers mean nothing in another.
    const Font* font = engine().fonts().font(_layoutFont);
    if (!font) return;
    GlyphAtlas& atlas = engine().fonts().atlas();
    const float ppu = renderer.pixelsPerUnit();
    const int pixelSize = rasterSize(_fontSize, ppu);
    const float scale = static_cast<float>(pixelSize) / _fontSize;  // glyph pixels per design unit
    // Unrotated text lands each glyph on whole screen pixels, where it was rasterised to be seen.
    const bool snap = world[0][1] == 0 && world[1][0] == 0 && ppu > 0;
    const Rect viewport = renderer.viewport();
    const uint8_t opacity = displayedOpacity();

    auto layer = [&](float stroke, float blur, Color4 color, Vec2 offset) {
        const Color4 tint = vertexColor(color.rgb(), multiply(color.a, opacity), BlendMode::normal);
        if (tint.a == 0) return;
        for (const TextLayout::Glyph& glyph : _layout->glyphs()) {
            const AtlasGlyph& entry = atlas.glyph(*font, glyph.index, pixelSize, stroke, blur);
            if (!entry.texture) continue;
            const Vec2 origin = glyph.origin + offset;
            Vec2 shift{0, 0};
            if (snap) {
                const Vec2 pixel = transformPoint(world, origin) * ppu + Vec2{viewport.x, viewport.y};
                shift = (glm::round(pixel) - pixel) / ppu;
            }
            const float x0 = origin.x + static_cast<float>(entry.left) / scale;
            const float y1 = origin.y + static_cast<float>(entry.top) / scale;
            const float x1 = x0 + static_cast<float>(entry.width) / scale;
            const float y0 = y1 - static_cast<float>(entry.height) / scale;
            const Vec2 uv0 = entry.uvTopLeft;
            const Vec2 uv1 = entry.uvBottomRight;
            const Vertex quad[4] = {{transformPoint(world, {x0, y0}) + shift, {uv0.x, uv1.y}, tint},
                                    {transformPoint(world, {x1, y0}) + shift, {uv1.x, uv1.y}, tint},
                                    {transformPoint(world, {x0, y1}) + shift, {uv0.x, uv0.y}, tint},
                                    {transformPoint(world, {x1, y1}) + shift, {uv1.x, uv0.y}, tint}};
            renderer.drawQuad(entry.texture, quad, BlendMode::normal, shader().get());
        }
    };

    // Back to front, each effect for the whole text, so that no glyph's outline covers its neighbour.
    const float outline = _outline ? effectPixels(_outline->width, scale) : 0;
    if (_shadow) layer(outline, effectPixels(_shadow->blur, scale), _shadow->color, _shadow->offset);
    if (_glow) {
        const float radius = effectPixels(_glow->radius, scale);
        layer(outline + radius / 2, radius / 2, _glow->color, {0, 0});
    }
    if (_outline) layer(outline, 0, _outline->color, {0, 0});
    const Color3 tint = displayedColor();
    layer(
        0, 0,
        {multiply(_textColor.r, tint.r), multiply(_textColor.g, tint.g), multiply(_textColor.b, tint.b), _textColor.a},
        {0, 0});
}

}  // namespace ondavel
