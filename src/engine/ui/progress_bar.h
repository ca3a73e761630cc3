#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace ondavel {

enum class BarDirection { leftToRight, rightToLeft };

// A bar image shown in part, cut (not squashed) to the percent, filled from its left or its right edge. It takes
// the image's size until given one of its own.
class ProgressBar : public Widget {
public:
    explicit ProgressBar(std::string_view image = {});
    ONDAVEL_CLONEABLE(ProgressBar)

    // False when the image was not found.
    bool setImage(std::string_view frameOrFile);
    void setImage(std::shared_ptr<SpriteFrame> frame);
    // Nine-slices the bar (see NineSlice): it then shrinks to the percent, keeping its corners.
    void setNineSlice(std::optional<Rect> capInsets) { _bar.setNineSlice(capInsets); }
    // Clamped to 0..100; a NaN leaves the percent as it was.
    void setPercent(float percent);
    float percent() const { return _percent; }
    void setDirection(BarDirection direction) { _direction = direction; }
    BarDirection direction() const { return _direction; }

    void setSize(Size size) override;
    using Node::setSize;

protected:
    ProgressBar(const ProgressBar&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    Picture _bar;
    float _percent = 100;
    BarDirection _direction = BarDirection::leftToRight;
    bool _ownSize = false;
};

}  // namespace ondavel
