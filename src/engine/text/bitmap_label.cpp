/*
 * Draws text as a line of equal cells cut from one picture whose top row holds consecutive
 * characters starting at _first. relayout turns the text into cell indices and sets the node's
 * size from their number; draw works from those indices alone, so a change of text has to go
 * through relayout. Each cell is clipped to the trimmed part of the picture and drawn as its own
 * quad.
 */
#include "engine/text/bitmap_label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/text/utf8.h"

namespace ondavel {
namespace {

// A map a hair short of a whole number of cells (from rounding in the art) still holds its last cell.
constexpr float kCellSlack = 1e-3F;

}  // namespace

BitmapLabel::BitmapLabel(std::string_view frameOrFile, Size cell, char32_t firstChar, std::string text)
    : BitmapLabel(engine().frames().frameOrFile(frameOrFile), cell, firstChar, std::move(text)) {}

BitmapLabel::BitmapLabel(std::shared_ptr<Texture> charMap, Size cell, char32_t firstChar, std::string text)
    : BitmapLabel(charMap ? SpriteFrame::whole(std::move(charMap)) : nullptr, cell, firstChar, std::move(text)) {}

// The other constructors end here. A null map is allowed: the label then has no cells, a width of
// 0 and the height of one cell.
BitmapLabel::BitmapLabel(std::shared_ptr<SpriteFrame> charMap, Size cell, char32_t firstChar, std::string text)
    : _map(std::move(charMap)), _cell(cell), _first(firstChar), _text(std::move(text)) {
    // Must come before relayout, which divides by the cell width through cellCount.
    require(cell.width > 0 && cell.height > 0, "BitmapLabel - the cell size must be positive");
    relayout();
}

void BitmapLabel::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    relayout();
}

int BitmapLabel::cellCount() const {
    if (!_map) return 0;
    // With cells 32 wide, a map of 319.98 gives 9.9994; the slack lifts it past 10, where a bare
    // floor would lose the last cell.
    return static_cast<int>(std::floor(_map->originalSize.width / _cell.width + kCellSlack));
}

void BitmapLabel::relayout() {
    _cells.clear();
    const int count = cellCount();
    // Characters the map does not hold are dropped and take no room. Starting at '0' with 10
    // cells, "7:5" becomes cells 7 and 5, since ':' would be cell 10. Testing against _first
    // beforehand matters because the subtraction is unsigned and would wrap.
    for (char32_t c : decodeUtf8(_text))
        if (c >= _first && c - _first < static_cast<char32_t>(count)) _cells.push_back(static_cast<int>(c - _first));
    Node::setSize(Size{_cell.width * static_cast<float>(_cells.size()), _cell.height});
}

void BitmapLabel::draw(Renderer& renderer, const Mat3& world) {
    if (!_map || !_map->texture || _cells.empty()) return;
    // Cells are cut from the untrimmed picture, top row, then clipped to the part that was packed.
    const Rect trimmed = _map->trimmedRect();
    const float top = _map->originalSize.height;
    const Color4 tint = vertexColor(displayedColor(), displayedOpacity(), BlendMode::normal);
    for (size_t i = 0; i < _cells.size(); ++i) {
        const float cellLeft = _cell.width * static_cast<float>(_cells[i]);
        // y grows upwards, so the top row starts one cell height below the top: at 8 for a picture
        // 40 high with cells of 32.
        const Rect cell{cellLeft, top - _cell.height, _cell.width, _cell.height};
        const Rect part = cell.intersection(trimmed);
        // A cell trimmed away entirely, such as a blank one, draws nothing but keeps its place, as
        // positions come from `i`. Passing this test also means the trimmed size is not zero,
        // which the divisions below need.
        if (part.width <= 0 || part.height <= 0) continue;
        // uvAt takes fractions of the trimmed part, not of the whole picture: with a trimmed part
        // starting at 4 and 100 wide, x = 29 becomes 0.25.
        auto fraction = [&](float x, float y) {
            return _map->uvAt({(x - trimmed.x) / trimmed.width, (y - trimmed.y) / trimmed.height});
        };
        // Where the part lands in this label: the cell's place in the line, plus the part's place in the cell.
        const float x0 = _cell.width * static_cast<float>(i) + (part.minX() - cell.minX());
        // Offsets inside the cell are kept, so trimming does not shift a glyph. In x, the third
        // cell of width 32 whose visible part starts 3 in begins at 67.
        const float y0 = part.minY() - cell.minY();
        const float x1 = x0 + part.width;
        const float y1 = y0 + part.height;
        const Vertex quad[4] = {{transformPoint(world, {x0, y0}), fraction(part.minX(), part.minY()), tint},
                                {transformPoint(world, {x1, y0}), fraction(part.maxX(), part.minY()), tint},
                                {transformPoint(world, {x0, y1}), fraction(part.minX(), part.maxY()), tint},
                                {transformPoint(world, {x1, y1}), fraction(part.maxX(), part.maxY()), tint}};
        renderer.drawQuad(_map->texture.get(), quad, BlendMode::normal, shader().get());
    }
}

}  // namespace ondavel
