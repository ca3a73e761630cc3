#pragma once

#include "app/views/view_name.h"

namespace ondavel {

struct DiskViewParams {
    // The won segment of the wheel, from 1: the server decided the roll already.
    int rollIndex = 1;
};

// The login wheel: it spins to the won segment when the player touches the pointer.
inline constexpr ViewName<DiskViewParams> DISK_VIEW{"DISK_VIEW"};

}  // namespace ondavel
