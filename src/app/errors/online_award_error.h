#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The online awards' refusals.
namespace OnlineAwardError {
// The step's time online is not reached yet.
inline constexpr ErrorCode timeNotReached = ModuleNumber::code(ModuleNumber::onlineAward, 0x01);
// The step was claimed today already.
inline constexpr ErrorCode alreadyGot = ModuleNumber::code(ModuleNumber::onlineAward, 0x02);
}  // namespace OnlineAwardError

void addOnlineAwardErrors(ErrorTexts& texts);

}  // namespace ondavel
