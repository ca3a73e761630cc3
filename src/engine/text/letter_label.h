#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"

namespace ondavel {

class LetterSprite;

// A label that offers one sprite per letter: each laid-out letter (spaces among them) is drawn by a LetterSprite
// child of its own, first at its pen position, so that letters can be moved, faded or hidden alone. The letters are
// made afresh whenever the text, the font or its size is set.
class LetterLabel : public Label {
public:
    explicit LetterLabel(std::string text = {}, float fontSize = 20, std::string font = {});
    ONDAVEL_CLONEABLE(LetterLabel)

    // These lay the text out again, and make new letters.
    void setText(std::string text);
    void setFontSize(float size);
    void setFont(std::string font);

    size_t letterCount() const { return _letters.size(); }
    // The sprite of the letter at `index`, or null past the end.
    LetterSprite* letter(size_t index) const { return index < _letters.size() ? _letters[index] : nullptr; }

protected:
    LetterLabel(const LetterLabel&) = default;
    // The letters draw the text.
    void draw(Renderer& /*renderer*/, const Mat3& /*world*/) override {}
    void afterClone() override;

private:
    void makeLetters();

    std::vector<LetterSprite*> _letters;
};

}  // namespace ondavel
