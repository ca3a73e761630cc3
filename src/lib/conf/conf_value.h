#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "lib/conf/conf_key.h"

namespace ondavel {

// A value decoded from a stored data expression in the config tables' record form: nil, a boolean, a number, a
// text, or a table of keyed values ({1, 2, name = "x", [10] = true}). The text is parsed, never evaluated: anything
// beyond these literals is refused.
class ConfValue {
public:
    using Table = std::vector<std::pair<ConfKey, ConfValue>>;
    // Tables nested deeper than this are refused, so that no text can exhaust the stack.
    static constexpr int MAX_DEPTH = 64;

    ConfValue() = default;
    explicit ConfValue(bool value) : _value(value) {}
    explicit ConfValue(double value) : _value(value) {}
    explicit ConfValue(std::string value) : _value(std::move(value)) {}
    explicit ConfValue(Table value) : _value(std::move(value)) {}

    // None, with one warning naming `what`, for a text that is not one such literal.
    static std::optional<ConfValue> parse(std::string_view text, std::string_view what = "a config value");

    bool isNil() const { return std::holds_alternative<std::monostate>(_value); }
    const bool* asBool() const { return std::get_if<bool>(&_value); }
    const double* asNumber() const { return std::get_if<double>(&_value); }
    const std::string* asString() const { return std::get_if<std::string>(&_value); }
    const Table* asTable() const { return std::get_if<Table>(&_value); }
    // The value of a table under `key`, or none (also when this is no table).
    const ConfValue* get(const ConfKey& key) const;

    bool operator==(const ConfValue&) const = default;

private:
    std::variant<std::monostate, bool, double, std::string, Table> _value;
};

}  // namespace ondavel
