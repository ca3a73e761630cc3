#pragma once

#include "engine/scene/node.h"

namespace ondavel {

class Label;

// One letter of a LetterLabel: a node at the letter's pen position on the baseline, which can be moved, faded or
// hidden on its own. It draws its letter in its label's font, size, colour and effects, and nothing once it is out
// of that label.
class LetterSprite : public Node {
public:
    explicit LetterSprite(size_t glyph) : _glyph(glyph) {}
    ONDAVEL_CLONEABLE(LetterSprite)

    // Its letter's place among the label's laid-out glyphs.
    size_t glyph() const { return _glyph; }

protected:
    LetterSprite(const LetterSprite&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    size_t _glyph;
};

}  // namespace ondavel
