#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondavel {

// The fields of an application/x-www-form-urlencoded body, in the order first set.
class FormFields {
public:
    using Field = std::pair<std::string, std::string>;

    FormFields() = default;
    FormFields(std::initializer_list<Field> fields);

    // Gives `name` the value, in place when it is there already, else at the end.
    FormFields& set(std::string_view name, std::string value);
    FormFields& set(std::string_view name, std::int64_t value) { return set(name, std::to_string(value)); }
    FormFields& set(std::string_view name, int value) { return set(name, std::to_string(value)); }
    FormFields& set(std::string_view name, const char* value) { return set(name, std::string(value)); }
    // The value of `name`, or null.
    const std::string* find(std::string_view name) const;

    // name=value pairs joined by "&", each name and value percent-encoded.
    std::string encode() const;

    bool empty() const { return _fields.empty(); }
    std::size_t size() const { return _fields.size(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

}  // namespace ondavel
