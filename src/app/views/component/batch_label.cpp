/*
 * Draws many short texts through one letter renderer by joining them into a single string.
 * `refresh` rebuilds that string whenever a text is added or removed, then hands each text its run
 * of letter sprites and records their offsets from its first letter. `setLabelPosition` uses those
 * offsets to move one text's letters on their own.
 */
#include "app/views/component/batch_label.h"

#include "engine/core/error.h"
#include "engine/text/letter_sprite.h"
#include "engine/text/utf8.h"

namespace ondavel {

BatchLabel::BatchLabel(std::string font, float fontSize) : _fontSize(fontSize) {
    auto& renderer = add<LetterLabel>("", fontSize, std::move(font));
    renderer.setAnchor({0.5F, 0.5F});
    _renderer = &renderer;
}

int BatchLabel::addLabel(std::string text) {
    // An empty text would have no letters to place.
    require(!text.empty(), "BatchLabel::addLabel: an empty text");
    const int index = _nextIndex++;
    _labels.emplace(index, Text{.index = index, .text = std::move(text), .letters = {}});
    refresh();
    return index;
}

void BatchLabel::removeLabel(int index) {
    // An unknown index changes nothing, so the rebuild is skipped.
    if (_labels.erase(index) == 0) return;
    refresh();
}

const BatchLabel::Text* BatchLabel::label(int index) const {
    auto it = _labels.find(index);
    return it == _labels.end() ? nullptr : &it->second;
}

void BatchLabel::refresh() {
    std::string all;
    for (const auto& [index, text] : _labels) all += text.text;
    _renderer->setText(all);
    // Runs on across the texts, which are walked in the same order as when they were joined: "AB"
    // then "CDE" take letters 0 to 1 and 2 to 4.
    size_t at = 0;
    for (auto& [index, text] : _labels) {
        // Letters are counted in code points, not bytes; a two-byte "é" is one letter.
        const size_t count = decodeUtf8(text.text).size();
        float origin = 0;
        for (size_t k = 0; k < count; ++k, ++at) {
            LetterSprite* sprite = _renderer->letter(at);
            if (!sprite) break;
            const float x = sprite->position().x;
            if (k == 0) origin = x;
            if (k < text.letters.size()) {
                // A letter placed before keeps its offset; only its sprite is new.
                text.letters[k].sprite = sprite;
                if (k == 0) text.letters[k].x = 0;
            } else {
                // Letters at 100, 112 and 125 are stored as 0, 12 and 25.
                text.letters.push_back({sprite, k == 0 ? 0 : x - origin});
            }
        }
        text.letters.resize(std::min(text.letters.size(), count));
        // The distance from the first letter's position to the last one's, so a single letter has
        // width 0.
        text.width = text.letters.empty() ? 0 : text.letters.back().x;
    }
    _measured = _renderer->size();
}

// Centres the text on `x`. The renderer is anchored at its middle while its letters count from its
// corner, hence half the measured width: with 200 measured and offsets 0, 12 and 24, an `x` of 50
// puts them at 138, 150 and 162. The position is not remembered and the measured size changes with
// each rebuild, so labels must be placed again after one is added or removed.
void BatchLabel::setLabelPosition(int index, float x, float y) {
    auto it = _labels.find(index);
    if (it == _labels.end()) return;
    const Text& text = it->second;
    for (const Letter& letter : text.letters)
        letter.sprite->setPosition(x + letter.x + _measured.width / 2 - text.width / 2, y + _fontSize / 2);
}

// Glow, outline, shadow and text colour are set on the shared renderer, so they apply to all the
// labels at once.
void BatchLabel::enableGlow(Color4 glowColor) {
    _renderer->setGlow(TextGlow{glowColor});
}

void BatchLabel::enableOutline(Color4 outlineColor, float outlineSize) {
    _renderer->setOutline(TextOutline{outlineColor, outlineSize});
}

void BatchLabel::enableShadow(Color4 shadowColor, Vec2 offset, float blurRadius) {
    _renderer->setShadow(TextShadow{shadowColor, offset, blurRadius});
}

void BatchLabel::setTextColor(Color4 color) {
    _renderer->setTextColor(color);
}

}  // namespace ondavel
