#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/types.h"

namespace ondavel {

class Node;
class Renderer;
struct SpriteFrame;

// An image a widget draws as part of itself (a button's face, a slider's bar): a frame or image file by name,
// whole or as a nine-slice, stretched over an area of the widget. Copies are deep, so widgets clone with theirs.
class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);

    // Shows the frame or image file of that name; an empty name shows nothing. False, with one error line, when
    // there is no such frame or file.
    bool load(std::string_view frameOrFile);
    void setFrame(std::shared_ptr<SpriteFrame> frame);
    const std::shared_ptr<SpriteFrame>& frame() const { return _frame; }
    bool empty() const { return _frame == nullptr; }
    // Draws as a nine-slice with these cap insets (see NineSlice), or whole when none.
    void setNineSlice(std::optional<Rect> capInsets);
    const std::optional<Rect>& nineSlice() const { return _capInsets; }
    // The frame's own (untrimmed) size; zero when empty.
    Size naturalSize() const;

    // Draws over `area`, given in the space of `world`, with the widget's displayed opacity and colour.
    void draw(Renderer& renderer, const Mat3& world, Rect area, uint8_t opacity, Color3 color);
    // Draws only the part of the picture between `from` and `to` (fractions of its width, left to right) as it
    // would lie over `area`: cut, not squashed. A nine-slice shrinks to that part instead, keeping its corners.
    void drawPart(Renderer& renderer, const Mat3& world, Rect area, float from, float to, uint8_t opacity,
                  Color3 color);

private:
    Node& node();

    std::shared_ptr<SpriteFrame> _frame;
    std::optional<Rect> _capInsets;
    std::unique_ptr<Node> _node;  // what draws it, made on first use
};

}  // namespace ondavel
