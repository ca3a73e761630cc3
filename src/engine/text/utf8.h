#pragma once

#include <string>
#include <string_view>

namespace ondavel {

// Decodes UTF-8 from outside: every invalid or truncated sequence becomes one U+FFFD replacement character.
std::u32string decodeUtf8(std::string_view text);

}  // namespace ondavel
