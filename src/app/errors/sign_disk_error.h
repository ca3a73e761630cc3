/*
 * Builds the sign-in draw's refusal codes at compile time from the signDisk module number, and
 * declares the function that registers their texts.
 */
#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The sign-in draw's refusals.
namespace SignDiskError {
inline constexpr ErrorCode drawn = ModuleNumber::code(ModuleNumber::signDisk, 0x01);
// Another code than SignError::boxNotReached, though both carry the same text.
inline constexpr ErrorCode boxNotReached = ModuleNumber::code(ModuleNumber::signDisk, 0x02);
inline constexpr ErrorCode boxClaimed = ModuleNumber::code(ModuleNumber::signDisk, 0x03);
}  // namespace SignDiskError

void addSignDiskErrors(ErrorTexts& texts);

}  // namespace ondavel
