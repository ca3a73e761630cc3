#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/letter_label.h"

namespace ondavel {

class LetterSprite;

// Many short texts of one style drawn by one text label: one font, size, colour and set of effects for them all,
// each text placed on its own. Every add or remove lays all the letters out afresh, so the owner places every text
// again after it.
class BatchLabel : public Node {
public:
    struct Letter {
        LetterSprite* sprite;
        // From the text's first letter.
        float x;
    };
    struct Text {
        int index;
        std::string text;
        std::vector<Letter> letters;
        // From the first letter to the last.
        float width = 0;
    };

    BatchLabel(std::string font, float fontSize);

    // An empty text is a programming error. Indices start at 1 and are never used again.
    int addLabel(std::string text);
    // An index not in use does nothing.
    void removeLabel(int index);
    // Centres the text on x, at height y.
    void setLabelPosition(int index, float x, float y);
    const Text* label(int index) const;

    void enableGlow(Color4 glowColor);
    void enableOutline(Color4 outlineColor, float outlineSize);
    void enableShadow(Color4 shadowColor, Vec2 offset, float blurRadius);
    void setTextColor(Color4 color);
    LetterLabel& renderer() const { return *_renderer; }

private:
    void refresh();

    LetterLabel* _renderer = nullptr;
    float _fontSize;
    std::map<int, Text> _labels;
    int _nextIndex = 1;
    Size _measured{};
};

}  // namespace ondavel
