/*
 * Draws a background with a cross over it while selected, and flips the state when a touch ends
 * inside the box.
 */
#include "engine/ui/check_box.h"

#include "engine/core/error.h"

namespace ondavel {
namespace {

uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

CheckBox::CheckBox(std::string_view background, std::string_view cross) {
    setTouchEnabled(true);
    setImages(background, cross);
}

// The onSelect callback is not copied, so a clone needs its own.
CheckBox::CheckBox(const CheckBox& o)
    : Widget(o), _background(o._background), _cross(o._cross), _selected(o._selected), _ownSize(o._ownSize) {}

bool CheckBox::setImages(std::string_view background, std::string_view cross) {
    bool found = _background.load(background);
    found = _cross.load(cross) && found;
    // The base call leaves _ownSize unset, so later images can still resize the box.
    if (!_ownSize) Widget::setSize(_background.naturalSize());
    return found;
}

void CheckBox::setSize(Size size) {
    _ownSize = true;
    Widget::setSize(size);
}

void CheckBox::touchEnded(const TouchEvent& event) {
    // A touch that slides off before it is let go changes nothing.
    if (!hitTest(event.position)) return;
    _selected = !_selected;
    // The state is already new when the callback runs. It runs from a copy, so it may replace
    // itself through onSelect().
    if (auto select = _onSelect) guarded("onSelect", [&] { select(_selected); });
}

void CheckBox::draw(Renderer& renderer, const Mat3& world) {
    Color3 color = displayedColor();
    if (!enabled())
        color = {multiply(color.r, kDisabledTint.r), multiply(color.g, kDisabledTint.g),
                 multiply(color.b, kDisabledTint.b)};
    const Rect box{0, 0, size().width, size().height};
    _background.draw(renderer, world, box, displayedOpacity(), color);
    if (!_selected) return;
    // The cross keeps its own size, centred on the box.
    const Size cross = _cross.naturalSize();
    // A 24-wide cross on a 40-wide box starts at x = 8; one 50 wide starts at -5 and sticks out on
    // both sides.
    _cross.draw(renderer, world,
                {(box.width - cross.width) / 2, (box.height - cross.height) / 2, cross.width, cross.height},
                displayedOpacity(), color);
}

}  // namespace ondavel
