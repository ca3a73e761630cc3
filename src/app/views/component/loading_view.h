#pragma once

#include <string>

#include "app/views/component/loading_screen.h"
#include "app/views/view_base.h"

namespace ondavel {

class HTMLLabel;

// The full-screen loading screen: backdrop, logo, a progress bar with a spark at its head, a title above the bar
// and a tip below it that changes every 3 s, with the loading music playing. A subclass binds it to what loads.
class LoadingView : public ViewBase {
public:
    static constexpr LoadingScreenLook LOOK{.barBg = "common/loading_bar_bg.png",
                                            .barBgCapInsets = {16, 13, 288, 2},
                                            .barBgSize = {640, 28},
                                            .bar = "common/loading_bar.png",
                                            .barCapInsets = {12, 9, 288, 2},
                                            .barSize = {632, 20},
                                            .barName = "barLoading"};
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

    const ProgressBar& bar() const { return _screen.bar(); }
    const ParticleSystem& spark() const { return _screen.spark(); }
    const HTMLLabel& title() const { return *_title; }
    const HTMLLabel& tip() const { return *_tip; }

protected:
    void onExit() override;

private:
    // Shows a tip of the loading-tip table, each equally likely.
    void showTip();

    LoadingScreen _screen;
    HTMLLabel* _title = nullptr;
    HTMLLabel* _tip = nullptr;
    TimerId _tipTimer = 0;
};

}  // namespace ondavel
