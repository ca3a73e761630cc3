#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace ondavel {

// A bar with a ball that a finger drags from 0 to 100 percent: the bar, the progress image cut to the percent over
// it, and the ball at the percent. A touch anywhere on the bar or the ball moves the ball there. It takes the bar's
// size until given one of its own.
class Slider : public Widget {
public:
    explicit Slider(std::string_view bar = {}, std::string_view progress = {}, std::string_view ball = {});
    ONDAVEL_CLONEABLE(Slider)

    // False when an image was not found.
    bool setImages(std::string_view bar, std::string_view progress, std::string_view ball);
    // Clamped to 0..100; does not call onChange.
    void setPercent(int percent);
    int percent() const { return _percent; }
    // Called with the new percent each time a drag changes it. Replaces the previous callback.
    void onChange(std::function<void(int percent)> fn) { _onChange = std::move(fn); }

    // The bar and the ball.
    bool hitTest(Vec2 world) const override;
    void setSize(Size size) override;
    using Node::setSize;

protected:
    Slider(const Slider& other);
    void draw(Renderer& renderer, const Mat3& world) override;
    bool touchBegan(const TouchEvent& event) override;
    void touchMoved(const TouchEvent& event) override;

private:
    void dragTo(Vec2 world);
    Rect ballBox() const;

    Picture _bar;
    Picture _progress;
    Picture _ball;
    int _percent = 0;
    bool _ownSize = false;
    std::function<void(int)> _onChange;
};

}  // namespace ondavel
