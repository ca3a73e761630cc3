#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The treasure boxes' refusals.
namespace BoxError {
// The box has no openings left while the role's recharge is below the threshold.
inline constexpr ErrorCode timesNotEnough = ModuleNumber::code(ModuleNumber::box, 0x01);
inline constexpr ErrorCode boxNotExist = ModuleNumber::code(ModuleNumber::box, 0x02);
}  // namespace BoxError

void addBoxErrors(ErrorTexts& texts);

}  // namespace ondavel
