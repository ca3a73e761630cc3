#pragma once

#include <string_view>

#include "app/views/view_base.h"

namespace ondavel {

// The splash: the start picture in the middle of the screen. While it shows it loads the login screen's atlases;
// after SPLASH_SECONDS it shows the login screen and closes itself. It has no buttons and takes no touches.
class StartView : public ViewBase {
public:
    static constexpr double SPLASH_SECONDS = 1;
    // In the UI image folder.
    static constexpr std::string_view IMAGE = "login/start_bg.png";

    StartView();
};

}  // namespace ondavel
