/*
 * Keeps a text's settings and rebuilds an immutable layout when one that affects glyph positions
 * changes. relayout also sets the node's size, so measurements are current as soon as a setter
 * returns. Drawing takes the glyphs from that layout and hands them to drawLabelGlyphs.
 */
#include "engine/text/label.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/label_glyphs.h"
#include "engine/text/text_layout.h"

namespace ondavel {
namespace {

std::string& defaultFontName() {
    static std::string name = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#2";
    return name;
}

}  // namespace

Label::Label(std::string text, float fontSize, std::string font)
    : _text(std::move(text)), _fontSize(fontSize), _font(std::move(font)) {
    relayout();
}

// The copy shares the layout. That holds because relayout replaces the layout object instead of
// changing it.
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

// Needs no relayout: effects are not part of TextFormat and are read when drawing.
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

// Asks for the font directly instead of using the layout, so an empty label has a line height too.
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

// Labels that already exist keep the font recorded in `_layoutFont` until their next relayout.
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
    // The narrower positive width wins: a maximum of 300 with an area 200 wide wraps at 200, and a
    // maximum of 100 in that area wraps at 100.
    if (_dimensions.width > 0 && (format.wrapWidth == 0 || _dimensions.width < format.wrapWidth))
        format.wrapWidth = _dimensions.width;
    // An empty label needs no font, so it can be made before there is an engine.
    _layoutFont = _font.empty() ? defaultFont() : _font;
    const Font* font = _text.empty() ? nullptr : engine().fonts().font(_layoutFont);
    _layout = font ? std::make_shared<const TextLayout>(*font, _text, format) : nullptr;
    // Calls the base version explicitly, because Label::setSize leads to setDimensions and back
    // here without end. Without a layout, the size falls back to the fixed area.
    Node::setSize(_layout ? _layout->boxSize() : _dimensions);
}

void Label::draw(Renderer& renderer, const Mat3& world) {
    if (!_layout || _layout->glyphs().empty()) return;
    // The font the layout was made with: its glyph numbers mean nothing in another.
    const Font* font = engine().fonts().font(_layoutFont);
    if (!font) return;
    drawLabelGlyphs(renderer, world, *this, *font, _layout->glyphs(), *this);
}

}  // namespace ondavel
