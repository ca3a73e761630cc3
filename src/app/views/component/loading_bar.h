#pragma once

#include <optional>
#include <string>

#include "engine/ui/panel.h"

namespace ondavel {

class ClippingNode;
class DrawNode;

struct LoadingBarParams {
    // The panel's own picture behind the bar (a frame or image file), nine-sliced with the insets when given.
    std::string background;
    std::optional<Rect> backgroundCapInsets;
    // The panel's size, with a background.
    std::optional<Size> backgroundSize;
    // The bar's picture, nine-sliced with the insets when given.
    std::string image;
    std::optional<Rect> imageCapInsets;
    // The size of the bar and of its clipping area.
    Size size;
};

// A progress bar drawn from one image that a stencil reveals from the left: at p percent the leftmost p hundredths
// of the image show, uncut and unsquashed. Anchored at its centre; the bar is centred on the panel.
class LoadingBar : public Panel {
public:
    explicit LoadingBar(const LoadingBarParams& params);

    // Clamped to 0..100; a NaN counts as 0.
    void setPercent(float percent);
    float getPercent() const { return _percent; }

private:
    ClippingNode* _clip = nullptr;
    DrawNode* _stencil = nullptr;
    Size _barSize;
    float _percent = 0;
};

}  // namespace ondavel
