/*
 * Shows a picture cut to a percentage, by turning the percent and the direction into a span for
 * Picture::drawPart. The widget follows the image's size until setSize is called from outside.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace ondavel {

ProgressBar::ProgressBar(std::string_view image) {
    setImage(image);
}

bool ProgressBar::setImage(std::string_view frameOrFile) {
    const bool found = _bar.load(frameOrFile);
    // Goes to the base class directly, because this class's own setSize would mark the size as
    // chosen by the caller.
    if (!_ownSize) Widget::setSize(_bar.naturalSize());
    return found;
}

void ProgressBar::setImage(std::shared_ptr<SpriteFrame> frame) {
    _bar.setFrame(std::move(frame));
    if (!_ownSize) Widget::setSize(_bar.naturalSize());
}

void ProgressBar::setSize(Size size) {
    _ownSize = true;
    Widget::setSize(size);
}

void ProgressBar::setPercent(float percent) {
    // std::clamp would let a NaN through.
    if (std::isnan(percent)) return;
    _percent = std::clamp(percent, 0.0F, 100.0F);
}

void ProgressBar::draw(Renderer& renderer, const Mat3& world) {
    const float part = _percent / 100;
    // At 30 percent the span is 0 to 0.3 from the left, or 0.7 to 1 from the right.
    const float from = _direction == BarDirection::leftToRight ? 0 : 1 - part;
    const float to = _direction == BarDirection::leftToRight ? part : 1;
    _bar.drawPart(renderer, world, {0, 0, size().width, size().height}, from, to, displayedOpacity(), displayedColor());
}

}  // namespace ondavel
