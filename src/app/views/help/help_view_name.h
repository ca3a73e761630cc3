#pragma once

#include <functional>

#include "app/views/view_name.h"

namespace ondavel {

struct HelpViewParams {
    // Runs after the window has closed by its Exit or Start button.
    std::function<void()> callback;
    // The newbie guide's mode: a Start button in place of Exit.
    bool isGuide = false;
};

// The full-screen picture book of the game's help pages.
inline constexpr ViewName<HelpViewParams> HELP_VIEW{"HELP_VIEW"};

}  // namespace ondavel
