#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The weekly sign-in's refusals.
namespace SignError {
inline constexpr ErrorCode daySigned = ModuleNumber::code(ModuleNumber::sign, 0x01);
// A later day, or a day of another week.
inline constexpr ErrorCode dayNotSignable = ModuleNumber::code(ModuleNumber::sign, 0x02);
inline constexpr ErrorCode boxNotReached = ModuleNumber::code(ModuleNumber::sign, 0x03);
inline constexpr ErrorCode boxClaimed = ModuleNumber::code(ModuleNumber::sign, 0x04);
}  // namespace SignError

void addSignErrors(ErrorTexts& texts);

}  // namespace ondavel
