#pragma once

#include <functional>

#include "app/views/view_name.h"

namespace ondavel {

struct AnnouncementViewParams {
    // Runs once when the board closes, however it is closed.
    std::function<void()> closeHandler;
};

// The notice board: the server's notices, one tab each.
inline constexpr ViewName<AnnouncementViewParams> ANNOUNCEMENT_VIEW{"ANNOUNCEMENT_VIEW"};

}  // namespace ondavel
