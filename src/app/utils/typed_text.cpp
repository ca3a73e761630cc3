/*
 * Cleans typed text byte by byte and returns a new string, leaving the input as it was.
 */
#include "app/utils/typed_text.h"

namespace ondavel::typedText {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

}  // namespace

std::string trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    // Text made of blanks alone has no first character to keep; substr would throw on npos.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace ondavel::typedText
