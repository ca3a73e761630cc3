/*
 * Keeps form fields in a vector, each name once, and joins them into one encoded body.
 */
#include "lib/http/form_fields.h"

#include <algorithm>

#include "engine/core/percent_encoding.h"

namespace ondavel {

// A repeated name keeps its first place and its last value: a=1, b=2, a=3 becomes a=3, b=2.
FormFields::FormFields(std::initializer_list<Field> fields) {
    for (const auto& [name, value] : fields) set(name, value);
}

FormFields& FormFields::set(std::string_view name, std::string value) {
    auto field = std::ranges::find(_fields, name, &Field::first);
    if (field == _fields.end()) {
        _fields.emplace_back(std::string(name), std::move(value));
    } else {
        field->second = std::move(value);
    }
    return *this;
}

// The pointer leads into the vector, so a later set that adds a field may invalidate it.
const std::string* FormFields::find(std::string_view name) const {
    auto field = std::ranges::find(_fields, name, &Field::first);
    return field == _fields.end() ? nullptr : &field->second;
}

std::string FormFields::encode() const {
    std::string body;
    for (const auto& [name, value] : _fields) {
        // Empty only before the first field, since each field adds at least "=".
        if (!body.empty()) body += '&';
        body += percentEncode(name);
        body += '=';
        body += percentEncode(value);
    }
    return body;
}

}  // namespace ondavel
