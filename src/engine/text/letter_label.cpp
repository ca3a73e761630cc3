/*
 * Keeps one LetterSprite child for each glyph of the label's layout. The setters let Label change
 * the text or font first, then makeLetters() swaps the old sprites for new ones. The node tree
 * owns the sprites and _letters only points at them.
 */
#include "engine/text/letter_label.h"

#include "engine/text/letter_sprite.h"
#include "engine/text/text_layout.h"

namespace ondavel {

LetterLabel::LetterLabel(std::string text, float fontSize, std::string font)
    : Label(std::move(text), fontSize, std::move(font)) {
    makeLetters();
}

void LetterLabel::setText(std::string text) {
    // Setting the same text again keeps the letters, along with any move or fade made to them.
    if (text == this->text()) return;
    Label::setText(std::move(text));
    makeLetters();
}

void LetterLabel::setFontSize(float size) {
    Label::setFontSize(size);
    makeLetters();
}

void LetterLabel::setFont(std::string font) {
    Label::setFont(std::move(font));
    makeLetters();
}

void LetterLabel::makeLetters() {
    for (LetterSprite* letter : _letters) letter->removeFromParent();
    _letters.clear();
    // Without a layout the label has no letters.
    if (!layout()) return;
    const auto& glyphs = layout()->glyphs();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        auto& letter = add<LetterSprite>(i);
        letter.setPosition(glyphs[i].origin);
        _letters.push_back(&letter);
    }
}

void LetterLabel::afterClone() {
    Label::afterClone();
    // The copy's letters are its own children.
    _letters.clear();
    for (const auto& child : children())
        if (auto* letter = dynamic_cast<LetterSprite*>(child.get())) _letters.push_back(letter);
}

}  // namespace ondavel
