#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/bitmap_label.h"
#include "engine/ui/widget.h"

namespace ondavel {

class Texture;
struct SpriteFrame;

// A line of text from a char map (a gold count in a number strip) as a widget; its size is the text's.
class BitmapText : public Widget {
public:
    // `cell` is one character's size in the map's design units; the map's first cell shows `firstChar`.
    BitmapText(std::string_view charMap, Size cell, char32_t firstChar, std::string text = {});
    BitmapText(std::shared_ptr<SpriteFrame> charMap, Size cell, char32_t firstChar, std::string text = {});
    BitmapText(std::shared_ptr<Texture> charMap, Size cell, char32_t firstChar, std::string text = {});
    ONDAVEL_CLONEABLE(BitmapText)

    void setText(std::string text);
    const std::string& text() const { return _label->text(); }
    const BitmapLabel& label() const { return *_label; }

protected:
    BitmapText(const BitmapText& other);
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    explicit BitmapText(std::unique_ptr<BitmapLabel> label);

    std::unique_ptr<BitmapLabel> _label;
};

}  // namespace ondavel
