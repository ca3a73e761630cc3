#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace ondavel {

// A box that a tap ticks and unticks: a background, and a cross (the tick mark) over it while selected. A disabled
// box is greyed. It takes the background's size until given one of its own.
class CheckBox : public Widget {
public:
    static constexpr Color3 kDisabledTint{128, 128, 128};

    explicit CheckBox(std::string_view background = {}, std::string_view cross = {});
    ONDAVEL_CLONEABLE(CheckBox)

    // False when an image was not found.
    bool setImages(std::string_view background, std::string_view cross);
    // Sets the state without calling onSelect.
    void setSelected(bool selected) { _selected = selected; }
    bool selected() const { return _selected; }
    // Called with the new state when a tap changes it. Replaces the previous callback.
    void onSelect(std::function<void(bool selected)> fn) { _onSelect = std::move(fn); }

    void setSize(Size size) override;
    using Node::setSize;

protected:
    CheckBox(const CheckBox& other);
    void draw(Renderer& renderer, const Mat3& world) override;
    void touchEnded(const TouchEvent& event) override;

private:
    Picture _background;
    Picture _cross;
    bool _selected = false;
    bool _ownSize = false;
    std::function<void(bool)> _onSelect;
};

}  // namespace ondavel
