#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The treasure hunt's refusals.
namespace FundError {
// The contact address for a prize is missing, or wrong; the treasure hunt then asks for it.
inline constexpr ErrorCode addressEmpty = ModuleNumber::code(ModuleNumber::fund, 0x01);
inline constexpr ErrorCode addressError = ModuleNumber::code(ModuleNumber::fund, 0x02);
}  // namespace FundError

void addFundErrors(ErrorTexts& texts);

}  // namespace ondavel
