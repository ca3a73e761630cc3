/*
 * Keeps header fields in a list searched from the front, where set leaves one field of a name and
 * add lets repeats stand.
 */
#include "lib/http/http_headers.h"

#include <algorithm>
#include <cctype>

namespace ondavel {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts keep tolower defined for bytes above 127, which are negative where char is
        // signed.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Field> fields) {
    for (const auto& [name, value] : fields) set(name, value);
}

HttpHeaders& HttpHeaders::set(std::string_view name, std::string value) {
    // The new field goes to the end, not to the old one's place: A, B with A set again becomes B,
    // A.
    std::erase_if(_fields, [&](const Field& f) { return sameName(f.first, name); });
    _fields.emplace_back(std::string(name), std::move(value));
    return *this;
}

HttpHeaders& HttpHeaders::add(std::string name, std::string value) {
    _fields.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::optional<std::string_view> HttpHeaders::find(std::string_view name) const {
    // The view returned points into the field and ends with it.
    for (const auto& [key, value] : _fields)
        if (sameName(key, name)) return value;
    return std::nullopt;
}

}  // namespace ondavel
