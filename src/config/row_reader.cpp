#include "config/row_reader.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace ondavel {

namespace {

const nlohmann::json& objectOf(const void* json) {
    return *static_cast<const nlohmann::json*>(json);
}

// The line of a byte offset: a parse error names where, never what it read (a table may be any file).
int lineAt(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(offset), '\n'));
}

template <class T>
bool holds(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else if constexpr (std::is_same_v<T, double>) {
        return value.is_number();
    } else if (value.is_number_unsigned()) {
        return std::in_range<T>(value.get<uint64_t>());
    } else {
        return value.is_number_integer() && std::in_range<T>(value.get<int64_t>());
    }
}

template <class T>
const char* kindName() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    if constexpr (std::is_same_v<T, std::string>) return "text";
    if constexpr (std::is_same_v<T, double>) return "a number";
    if constexpr (std::is_same_v<T, int>) return "a whole number of 32 bits";
    return "a whole number";
}

}  // namespace

void RowReader::forEach(std::string_view where, std::string_view text,
                        const std::function<void(const RowReader&)>& each) {
    nlohmann::json rows;
    try {
        rows = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw ProgramError(fmt::format("{}: not valid JSON near line {}", where, lineAt(text, e.byte)));
    }
    if (!rows.is_array()) throw ProgramError(fmt::format("{}: a config table is a list of rows", where));
    int number = 0;
    for (const auto& row : rows) {
        ++number;
        if (!row.is_object()) throw ProgramError(fmt::format("{} row {}: a row is one object", where, number));
        each(RowReader(where, number, &row));
    }
}

template <ColumnValue T>
T RowReader::get(std::string_view column) const {
    auto value = find<T>(column);
    if (!value) throw ProgramError(fmt::format("{}: \"{}\" is missing", where(), column));
    return *std::move(value);
}

template <ColumnValue T>
std::optional<T> RowReader::find(std::string_view column) const {
    const auto& row = objectOf(_json);
    auto it = row.find(column);
    if (it == row.end()) return std::nullopt;
    if (!holds<T>(*it)) throw ProgramError(fmt::format("{}: \"{}\" should be {}", where(), column, kindName<T>()));
    return it->template get<T>();
}

bool RowReader::has(std::string_view column) const {
    return objectOf(_json).contains(column);
}

std::string RowReader::where() const {
    return fmt::format("{} row {}", _table, _row);
}

template int RowReader::get<int>(std::string_view) const;
template int64_t RowReader::get<int64_t>(std::string_view) const;
template double RowReader::get<double>(std::string_view) const;
template bool RowReader::get<bool>(std::string_view) const;
template std::string RowReader::get<std::string>(std::string_view) const;
template std::optional<int> RowReader::find<int>(std::string_view) const;
template std::optional<int64_t> RowReader::find<int64_t>(std::string_view) const;
template std::optional<double> RowReader::find<double>(std::string_view) const;
template std::optional<bool> RowReader::find<bool>(std::string_view) const;
template std::optional<std::string> RowReader::find<std::string>(std::string_view) const;

}  // namespace ondavel
