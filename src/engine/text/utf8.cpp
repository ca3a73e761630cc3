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

}  // namespace ondavel
