#pragma once

#include <string>

#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// Adds the texts of every error table: the general codes, the common game codes and each feature's.
void addErrorTables(ErrorTexts& texts);

// The user text of an error code, or the code itself in decimal when no table has it.
std::string errmsg(ErrorCode code);

}  // namespace ondavel
