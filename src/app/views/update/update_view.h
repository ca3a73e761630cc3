#pragma once

#include <optional>

#include "app/models/update/update_model.h"
#include "app/views/component/loading_screen.h"
#include "app/views/view_base.h"

namespace ondavel {

class Text;

// The update screen: the undersea backdrop and logo of the login screen, a lit progress bar with a spark at its head
// and a caption over the bar's left end. Creating it starts the update controller's one check; the controller closes
// it when the update is over, and it never closes itself.
class UpdateView : public ViewBase {
public:
    static constexpr LoadingScreenLook LOOK{.barBg = "update/loading_bar_bg.png",
                                            .barBgCapInsets = {22, 17, 296, 2},
                                            .barBgSize = {660, 36},
                                            .bar = "update/loading_bar.png",
                                            .barCapInsets = {12, 10, 296, 2},
                                            .barSize = {640, 22},
                                            .barName = "barUpdate"};
    static constexpr const char* NEAR_BUBBLES = "zjm_qipao.plist";
    static constexpr const char* FAR_BUBBLES = "bj_qipao.plist";
    static constexpr float NEAR_BUBBLES_RIGHT = 100;
    static constexpr float FAR_BUBBLES_RIGHT = 150;
    static constexpr float TITLE_ABOVE_BAR = 30;
    static constexpr float TITLE_FONT_SIZE = 20;

    UpdateView();
    void onCreate() override;

    const ProgressBar& bar() const { return _screen.bar(); }
    const ParticleSystem& spark() const { return _screen.spark(); }
    const Text& title() const { return *_title; }

private:
    void onProgress();

    LoadingScreen _screen;
    Text* _title = nullptr;
    double _lastPercent = 0;
    std::optional<UpdateKind> _lastKind;
};

}  // namespace ondavel
