#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The daily tasks' refusals.
namespace TaskError {
// Not among the day's tasks, not finished, or claimed already.
inline constexpr ErrorCode notClaimable = ModuleNumber::code(ModuleNumber::task, 0x01);
inline constexpr ErrorCode chestNotEarned = ModuleNumber::code(ModuleNumber::task, 0x02);
inline constexpr ErrorCode chestClaimed = ModuleNumber::code(ModuleNumber::task, 0x03);
}  // namespace TaskError

void addTaskErrors(ErrorTexts& texts);

}  // namespace ondavel
