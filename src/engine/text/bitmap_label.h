#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace ondavel {

struct SpriteFrame;
class Texture;

// One line of text from a char map: a picture of equal cells in a row, the first showing `firstChar` and each
// next one the next character (a number strip "0123456789"). Characters the map lacks are skipped. The node's size
// is the shown characters times the cell's width, by the cell's height.
class BitmapLabel : public Node {
public:
    // `cell` is one character's size in the picture's design units. A frame or file that cannot be found leaves
    // the label empty, with one error line.
    BitmapLabel(std::string_view frameOrFile, Size cell, char32_t firstChar, std::string text = {});
    BitmapLabel(std::shared_ptr<SpriteFrame> charMap, Size cell, char32_t firstChar, std::string text = {});
    BitmapLabel(std::shared_ptr<Texture> charMap, Size cell, char32_t firstChar, std::string text = {});
    ONDAVEL_CLONEABLE(BitmapLabel)

    void setText(std::string text);
    const std::string& text() const { return _text; }
    // How many characters the map holds.
    int cellCount() const;

protected:
    BitmapLabel(const BitmapLabel&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    void relayout();

    std::shared_ptr<SpriteFrame> _map;
    Size _cell;
    char32_t _first;
    std::string _text;
    std::vector<int> _cells;  // the cell of each shown character
};

}  // namespace ondavel
