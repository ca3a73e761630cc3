/*
 * Turns touches into a whole percent and draws three pictures from it. Both touch handlers go
 * through dragTo, the one place that calls the change callback; setPercent writes the same value
 * silently. The ball's box is worked out anew from the percent, for drawing and hit testing alike.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace ondavel {

Slider::Slider(std::string_view bar, std::string_view progress, std::string_view ball) {
    setTouchEnabled(true);
    setImages(bar, progress, ball);
}

// The change callback is not copied, so a clone starts without one.
Slider::Slider(const Slider& o)
    : Widget(o), _bar(o._bar), _progress(o._progress), _ball(o._ball), _percent(o._percent), _ownSize(o._ownSize) {}

bool Slider::setImages(std::string_view bar, std::string_view progress, std::string_view ball) {
    bool found = _bar.load(bar);
    found = _progress.load(progress) && found;
    found = _ball.load(ball) && found;
    // Calls the base setSize, since this class's own would set _ownSize and keep later images from
    // resizing the slider.
    if (!_ownSize) Widget::setSize(_bar.naturalSize());
    return found;
}

void Slider::setSize(Size size) {
    _ownSize = true;
    Widget::setSize(size);
}

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, 100);
}

// The ball is centred on the percent: at 25 on a bar 200 wide, a ball 20 wide spans x 40 to 60. At
// 0 and 100 half of it hangs outside the widget's box, which is why hitTest asks for it
// separately.
Rect Slider::ballBox() const {
    const Size ball = _ball.naturalSize();
    const float x = size().width * static_cast<float>(_percent) / 100;
    return {x - ball.width / 2, (size().height - ball.height) / 2, ball.width, ball.height};
}

bool Slider::hitTest(Vec2 world) const {
    if (Widget::hitTest(world)) return true;
    return ballBox().contains(toLocal(world));
}

bool Slider::touchBegan(const TouchEvent& event) {
    dragTo(event.position);
    return true;
}

void Slider::touchMoved(const TouchEvent& event) {
    dragTo(event.position);
}

void Slider::dragTo(Vec2 world) {
    const float width = size().width;
    if (width <= 0) return;
    const float at = toLocal(world).x / width * 100;
    // On a bar 200 wide, x = 51.5 gives 25.75 and rounds to 26; x = 230 gives 115 and is held at
    // 100.
    const int percent = std::clamp(static_cast<int>(std::lround(std::clamp(at, 0.0F, 100.0F))), 0, 100);
    if (percent == _percent) return;
    _percent = percent;
    if (auto change = _onChange) guarded("onChange", [&] { change(_percent); });
}

void Slider::draw(Renderer& renderer, const Mat3& world) {
    const Rect box{0, 0, size().width, size().height};
    _bar.draw(renderer, world, box, displayedOpacity(), displayedColor());
    _progress.drawPart(renderer, world, box, 0, static_cast<float>(_percent) / 100, displayedOpacity(),
                       displayedColor());
    _ball.draw(renderer, world, ballBox(), displayedOpacity(), displayedColor());
}

}  // namespace ondavel
