#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

// The fields of one web API call, decoded from its form body. Never logged: it may hold a password.
class WebForm {
public:
    WebForm() = default;
    explicit WebForm(std::map<std::string, std::string, std::less<>> fields) : _fields(std::move(fields)) {}

    bool has(std::string_view name) const { return _fields.contains(name); }
    // The field's value; empty when it is absent.
    const std::string& text(std::string_view name) const;
    // The field as a whole number; none when it is absent or not one.
    std::optional<int64_t> integer(std::string_view name) const;
    // Every field by name, for the signatures that cover them all.
    const std::map<std::string, std::string, std::less<>>& fields() const { return _fields; }

private:
    std::map<std::string, std::string, std::less<>> _fields;
};

}  // namespace ondavel
