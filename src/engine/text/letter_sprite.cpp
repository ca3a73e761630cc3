#include "engine/text/letter_sprite.h"

#include "engine/engine.h"
#include "engine/text/font_library.h"
#include "engine/text/label.h"
#include "engine/text/label_glyphs.h"
#include "engine/text/text_layout.h"

namespace ondavel {

void LetterSprite::draw(Renderer& renderer, const Mat3& world) {
    const auto* label = dynamic_cast<const Label*>(parent());
    if (!label || !label->layout() || _glyph >= label->layout()->glyphs().size()) return;
    const TextLayout::Glyph& glyph = label->layout()->glyphs()[_glyph];
    // The font the label was laid out in: its glyph numbers mean nothing in another.
    const Font* font = engine().fonts().font(label->font().empty() ? Label::defaultFont() : label->font());
    if (!font) return;
    const TextLayout::Glyph here{glyph.code, glyph.index, {0, 0}};
    drawLabelGlyphs(renderer, world, *label, *font, {&here, 1}, *this);
}

}  // namespace ondavel
