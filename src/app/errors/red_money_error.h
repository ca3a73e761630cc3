#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The red-packet rain's refusals.
namespace RedMoneyError {
// No rain runs now.
inline constexpr ErrorCode notRunning = ModuleNumber::code(ModuleNumber::redMoney, 0x01);
// No packet is handed out now, or this player opened the last one already.
inline constexpr ErrorCode noPacket = ModuleNumber::code(ModuleNumber::redMoney, 0x02);
}  // namespace RedMoneyError

void addRedMoneyErrors(ErrorTexts& texts);

}  // namespace ondavel
