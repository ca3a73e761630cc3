#pragma once

#include <string>
#include <string_view>

namespace ondavel {

// Decodes UTF-8 from outside: every invalid or truncated sequence becomes one U+FFFD replacement character.
std::u32string decodeUtf8(std::string_view text);
// Encodes code points; one that is no character (a surrogate, or past U+10FFFF) becomes U+FFFD.
std::string encodeUtf8(std::u32string_view codes);

}  // namespace ondavel
