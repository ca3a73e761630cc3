#pragma once

#include <string>

#include "app/views/view_base.h"

namespace ondavel {

class HTMLLabel;
class ParticleSystem;
class ProgressBar;

// The full-screen loading screen: backdrop, logo, a progress bar with a spark at its head, a title above the bar
// and a tip below it that changes every 3 s, with the loading music playing. A subclass binds it to what loads.
class LoadingView : public ViewBase {
public:
    static constexpr const char* BACKGROUND = "login/scene_sign.png";
    static constexpr const char* LOGO = "common/logo.png";
    static constexpr const char* LOGO_FALLBACK = "common/logo1.png";
    static constexpr float LOGO_Y = 60;
    static constexpr const char* BAR_BG = "common/loading_bar_bg.png";
    static constexpr Rect BAR_BG_CAP_INSETS{16, 13, 288, 2};
    static constexpr const char* BAR = "common/loading_bar.png";
    static constexpr Rect BAR_CAP_INSETS{12, 9, 288, 2};
    static constexpr Size BAR_BG_SIZE{640, 28};
    static constexpr Size BAR_SIZE{632, 20};
    static constexpr const char* SPARK = "loading_bar.json";
    static constexpr float BAR_BOTTOM = 50;
    static constexpr float TITLE_ABOVE_BAR = 25;
    static constexpr float TIP_BELOW_BAR = 25;
    static constexpr float TITLE_FONT_SIZE = 22;
    static constexpr float TIP_FONT_SIZE = 20;
    static constexpr double TIP_INTERVAL = 3;
    static constexpr const char* MUSIC = "loading";

    LoadingView();
    ~LoadingView() override;

    // 0 to 100: fills the bar and moves the spark to its head.
    void setPercent(float percent);
    // Plain text, outlined.
    void setTitle(const std::string& text);

    const ProgressBar& bar() const { return *_bar; }
    const ParticleSystem& spark() const { return *_spark; }
    const HTMLLabel& title() const { return *_title; }
    const HTMLLabel& tip() const { return *_tip; }

protected:
    void onExit() override;

private:
    // Shows a tip of the loading-tip table, each equally likely.
    void showTip();

    ProgressBar* _bar = nullptr;
    ParticleSystem* _spark = nullptr;
    HTMLLabel* _title = nullptr;
    HTMLLabel* _tip = nullptr;
    TimerId _tipTimer = 0;
};

}  // namespace ondavel
