#pragma once

#include <cstdint>

namespace ondavel {

// A freeze of the room began.
struct FreezeInfo {
    // Room-clock hundredths of a second.
    int64_t freezeTime = 0;
};

}  // namespace ondavel
