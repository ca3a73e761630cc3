#pragma once

#include <functional>

namespace ondavel {

// The box a player in a private room is shown before he leaves it, for a public room or another private one; its
// confirm button runs `proceed`, its cancel button only closes it. Its name, for scripts, is VIP_LEAVE_ALERT.
inline constexpr const char* VIP_LEAVE_ALERT = "vipLeaveAlert";
void confirmLeavingVipRoom(std::function<void()> proceed);

}  // namespace ondavel
