#pragma once

#include <cstdint>

namespace ondavel {

// One of the server's activity time windows, with what the activity model works out from it every second.
struct ActivityTimeInfo {
    // An ActivityConst::ActivityIds value.
    int activityId = 0;
    // The server's switch: the window can be open only while it is set.
    bool status = false;
    // Start and end, server-clock epoch seconds; 0 is no bound.
    int64_t sTime = 0;
    int64_t eTime = 0;

    // Now lies inside the bounds (the switch aside).
    bool isOpen = false;
    // `eTime` minus now in seconds: negative once the end has passed, and whenever `eTime` is 0.
    double leftTime = 0;
};

}  // namespace ondavel
