#pragma once

#include <optional>

#include "app/models/update/update_model.h"
#include "app/views/view_base.h"

namespace ondavel {

class NineSlice;
class ParticleSystem;
class ProgressBar;
class Text;

// The update screen: the undersea backdrop and logo of the login screen, a lit progress bar with a spark at its head
// and a caption over the bar's left end. Creating it starts the update controller's one check; the controller closes
// it when the update is over, and it never closes itself.
class UpdateView : public ViewBase {
public:
    static constexpr const char* BACKGROUND = "login/scene_sign.png";
    static constexpr const char* LOGO = "common/logo.png";
    static constexpr const char* LOGO_FALLBACK = "common/logo1.png";
    static constexpr float LOGO_Y = 60;
    static constexpr const char* BAR_BG = "update/loading_bar_bg.png";
    static constexpr Rect BAR_BG_CAP_INSETS{22, 17, 296, 2};
    static constexpr const char* BAR = "update/loading_bar.png";
    static constexpr Rect BAR_CAP_INSETS{12, 10, 296, 2};
    static constexpr Size BAR_BG_SIZE{660, 36};
    static constexpr Size BAR_SIZE{640, 22};
    static constexpr const char* SPARK = "loading_bar.json";
    static constexpr const char* NEAR_BUBBLES = "zjm_qipao.plist";
    static constexpr const char* FAR_BUBBLES = "bj_qipao.plist";
    static constexpr float NEAR_BUBBLES_RIGHT = 100;
    static constexpr float FAR_BUBBLES_RIGHT = 150;
    static constexpr float BAR_BOTTOM = 50;
    static constexpr float TITLE_ABOVE_BAR = 30;
    static constexpr float TITLE_FONT_SIZE = 20;

    UpdateView();
    void onCreate() override;

    const ProgressBar& bar() const { return *_bar; }
    const ParticleSystem& spark() const { return *_spark; }
    const Text& title() const { return *_title; }

private:
    void onProgress();
    // Fills the bar to `percent` and moves the spark to its head.
    void showPercent(float percent);

    ProgressBar* _bar = nullptr;
    ParticleSystem* _spark = nullptr;
    Text* _title = nullptr;
    double _lastPercent = 0;
    std::optional<UpdateKind> _lastKind;
};

}  // namespace ondavel
