/*
 * Wraps a BitmapLabel it owns as a widget. The label is no child node, so draw() visits it by
 * hand, and the widget's size is copied from it after each change of text.
 */
#include "engine/ui/bitmap_text.h"

namespace ondavel {

// The public constructors all end here, so the size is right from the start.
BitmapText::BitmapText(std::unique_ptr<BitmapLabel> label) : _label(std::move(label)) {
    Widget::setSize(_label->size());
}

BitmapText::BitmapText(std::string_view charMap, Size cell, char32_t firstChar, std::string text)
    : BitmapText(make<BitmapLabel>(charMap, cell, firstChar, std::move(text))) {}

BitmapText::BitmapText(std::shared_ptr<SpriteFrame> charMap, Size cell, char32_t firstChar, std::string text)
    : BitmapText(make<BitmapLabel>(std::move(charMap), cell, firstChar, std::move(text))) {}

BitmapText::BitmapText(std::shared_ptr<Texture> charMap, Size cell, char32_t firstChar, std::string text)
    : BitmapText(make<BitmapLabel>(std::move(charMap), cell, firstChar, std::move(text))) {}

BitmapText::BitmapText(const BitmapText& o) : Widget(o), _label(o._label->cloneAs<BitmapLabel>()) {}

void BitmapText::setText(std::string text) {
    _label->setText(std::move(text));
    Widget::setSize(_label->size());
}

void BitmapText::draw(Renderer& renderer, const Mat3& world) {
    // Passes on the opacity and colour as displayed.
    _label->visit(renderer, world, displayedOpacity(), displayedColor());
}

}  // namespace ondavel
