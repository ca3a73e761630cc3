/*
 * Keeps error texts by code; looking up an unknown code, say 17, yields "17" and adds nothing.
 */
#include "lib/session/error_texts.h"

#include <fmt/format.h>

#include "engine/core/error.h"

namespace ondavel {

void ErrorTexts::add(ErrorCode code, std::string text) {
    require(!_texts.contains(code), fmt::format("had the same error code[{:x}], msg[{}]", code, text));
    _texts.emplace(code, std::move(text));
}

std::string ErrorTexts::text(ErrorCode code) const {
    auto found = _texts.find(code);
    return found != _texts.end() ? found->second : std::to_string(code);
}

}  // namespace ondavel
