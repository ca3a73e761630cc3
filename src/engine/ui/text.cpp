/*
 * Wraps a label it owns: a setter that can change the text's extent passes the value on and then
 * calls fit, which gives the widget the label's size.
 */
#include "engine/ui/text.h"

namespace ondavel {

Text::Text(std::string text, float fontSize, std::string font)
    : _label(make<Label>(std::move(text), fontSize, std::move(font))) {
    fit();
}

Text::Text(const Text& o) : Widget(o), _label(o._label->cloneAs<Label>()) {}

// Uses the base setSize: this class's own would turn the measured size into a fixed text area and
// call fit again without end.
void Text::fit() {
    Widget::setSize(_label->size());
}

void Text::setText(std::string text) {
    _label->setText(std::move(text));
    fit();
}

void Text::setFontSize(float size) {
    _label->setFontSize(size);
    fit();
}

void Text::setFont(std::string font) {
    _label->setFont(std::move(font));
    fit();
}

void Text::setAlignment(HAlign h, VAlign v) {
    _label->setAlignment(h, v);
}

void Text::setEndSpacesCount(bool count) {
    _label->setEndSpacesCount(count);
    fit();
}

void Text::setOutline(std::optional<TextOutline> outline) {
    _label->setOutline(outline);
    fit();
}

void Text::setGlow(std::optional<TextGlow> glow) {
    _label->setGlow(glow);
    fit();
}

void Text::setTextAreaSize(Size area) {
    _label->setDimensions(area);
    fit();
}

// The label is not a child node, so it is drawn from here, with the widget's own opacity and
// colour.
void Text::draw(Renderer& renderer, const Mat3& world) {
    _label->visit(renderer, world, displayedOpacity(), displayedColor());
}

}  // namespace ondavel
