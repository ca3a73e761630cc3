#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The number guessing's refusals.
namespace PotError {
// The round's code is drawn: no more bets until the next round opens.
inline constexpr ErrorCode betClosed = ModuleNumber::code(ModuleNumber::pot, 0x01);
// The code is not five digits, or the count is below one.
inline constexpr ErrorCode badCode = ModuleNumber::code(ModuleNumber::pot, 0x02);
}  // namespace PotError

void addPotErrors(ErrorTexts& texts);

}  // namespace ondavel
