#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The seven-day awards' refusals.
namespace SevenDayError {
// The day is not reached, or its award is not claimable.
inline constexpr ErrorCode cannotGet = ModuleNumber::code(ModuleNumber::sevenDay, 0x01);
// The award was claimed already.
inline constexpr ErrorCode alreadyGot = ModuleNumber::code(ModuleNumber::sevenDay, 0x02);
}  // namespace SevenDayError

void addSevenDayErrors(ErrorTexts& texts);

}  // namespace ondavel
