#pragma once

#include <map>
#include <string>

#include "lib/session/system_error.h"

namespace ondavel {

// The user text of every error code a reply can carry, shared by all the error tables.
class ErrorTexts {
public:
    // Stores the code's text. A code stored before, by any table, is a ProgramError.
    void add(ErrorCode code, std::string text);
    // The text of `code`, or the code itself in decimal when no table has it.
    std::string text(ErrorCode code) const;
    bool contains(ErrorCode code) const { return _texts.contains(code); }

private:
    std::map<ErrorCode, std::string> _texts;
};

}  // namespace ondavel
