/*
 * Reads a form's fields by name, as text or as a whole number.
 */
#include "devserver/web_form.h"

#include <charconv>

namespace ondavel {

const std::string& WebForm::text(std::string_view name) const {
    static const std::string none;
    auto found = _fields.find(name);
    return found == _fields.end() ? none : found->second;
}

std::optional<int64_t> WebForm::integer(std::string_view name) const {
    const std::string& value = text(name);
    int64_t number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The parse must consume the whole value: "12" gives 12, while "12a", " 12" and "+12" give
    // none.
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return number;
}

}  // namespace ondavel
