#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The activities' refusals.
namespace ActivityError {
// The recharge wheel is not open; the activity controller stays silent about it.
inline constexpr ErrorCode diskNotOpen = ModuleNumber::code(ModuleNumber::activity, 0x01);
}  // namespace ActivityError

void addActivityErrors(ErrorTexts& texts);

}  // namespace ondavel
