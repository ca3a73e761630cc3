#pragma once

namespace ondavel {

class ErrorTexts;

// The texts of the general reply codes (SystemError).
void addSystemErrors(ErrorTexts& texts);

}  // namespace ondavel
