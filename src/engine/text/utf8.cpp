/*
 * Converts between UTF-8 and code points, replacing what is malformed before the unchecked utf8cpp
 * calls, which test nothing themselves, get to see it.
 */
#include "engine/text/utf8.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace ondavel {

std::u32string decodeUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u32string codes;
    codes.reserve(valid.size());
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codes));
    return codes;
}

std::string encodeUtf8(std::u32string_view codes) {
    std::string text;
    // A lower bound only: a code point takes one to four bytes.
    text.reserve(codes.size());
    for (char32_t c : codes) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
        utf8::unchecked::append(c, std::back_inserter(text));
    }
    return text;
}

}  // namespace ondavel
