#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The activities' refusals.
namespace ActivityError {
// The recharge wheel is not open; the activity controller stays silent about it.
inline constexpr ErrorCode diskNotOpen = ModuleNumber::code(ModuleNumber::activity, 0x01);

// Today's share has been reported already.
inline constexpr ErrorCode sharedToday = ModuleNumber::code(ModuleNumber::activity, 0x40);
// A recharge tier that is not reached, or claimed already, or an activity that has ended.
inline constexpr ErrorCode rechargeTierNotReady = ModuleNumber::code(ModuleNumber::activity, 0x41);
inline constexpr ErrorCode rechargeActivityEnded = ModuleNumber::code(ModuleNumber::activity, 0x42);
}  // namespace ActivityError

void addActivityErrors(ErrorTexts& texts);

}  // namespace ondavel
