#pragma once

#include <string_view>

#include "engine/core/types.h"

namespace ondavel {

class ImageView;
class Node;
class ParticleSystem;
class ProgressBar;

// The bar's art and sizes, which the loading and update screens draw apart.
struct LoadingScreenLook {
    const char* barBg = nullptr;
    Rect barBgCapInsets;
    Size barBgSize;
    const char* bar = nullptr;
    Rect barCapInsets;
    Size barSize;
    std::string_view barName;
};

// What the loading and update screens share, added to their view: the login backdrop (it takes every touch), the
// logo, and a framed progress bar near the bottom with a spark at its head.
class LoadingScreen {
public:
    static constexpr const char* BACKGROUND = "login/scene_sign.png";
    static constexpr const char* LOGO = "common/logo.png";
    static constexpr const char* LOGO_FALLBACK = "common/logo1.png";
    static constexpr float LOGO_Y = 60;
    static constexpr const char* SPARK = "loading_bar.json";
    static constexpr float BAR_BOTTOM = 50;

    LoadingScreen(Node& view, const LoadingScreenLook& look);

    ImageView& background() const { return *_background; }
    ProgressBar& bar() const { return *_bar; }
    const ParticleSystem& spark() const { return *_spark; }
    // The bar's centre, in the view's space.
    float barY() const { return _barY; }

    // 0 to 100: fills the bar and moves the spark to its head.
    void setPercent(float percent);

private:
    ImageView* _background = nullptr;
    ProgressBar* _bar = nullptr;
    ParticleSystem* _spark = nullptr;
    Size _barSize;
    float _barY = 0;
};

}  // namespace ondavel
