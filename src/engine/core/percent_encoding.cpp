#include "engine/core/percent_encoding.h"

#include <climits>
#include <memory>

#include <curl/curl.h>

#include "engine/core/error.h"

namespace ondavel {
namespace {

struct FreeCurl {
    void operator()(char* text) const { curl_free(text); }
};

void checkLength(std::string_view text) {
    require(text.size() <= INT_MAX, "percent-encoded text is limited to INT_MAX bytes");
}

}  // namespace

std::string percentEncode(std::string_view text) {
    // libcurl reads a length of 0 as "up to the NUL", so empty text never reaches it.
    if (text.empty()) return {};
    checkLength(text);
    // libcurl ignores the handle here.
    std::unique_ptr<char, FreeCurl> encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    if (!encoded) throw ProgramError("out of memory while percent-encoding");
    return encoded.get();
}

std::string percentDecode(std::string_view text) {
    if (text.empty()) return {};
    checkLength(text);
    int size = 0;
    std::unique_ptr<char, FreeCurl> decoded(
        curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size));
    if (!decoded) throw ProgramError("out of memory while percent-decoding");
    return {decoded.get(), static_cast<std::size_t>(size)};
}

}  // namespace ondavel
