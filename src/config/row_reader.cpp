/*
 * Turns the JSON text of a config table into typed values and throws a ProgramError that names the
 * place when the data does not fit. forEach parses the text and hands each row to a callback as a
 * RowReader, which only points into the parsed tree. Single values go from get through find to
 * holds; nested records and lists go through column, and record wraps an object in a reader with a
 * longer path. The tree dies when forEach returns, so no reader may be kept beyond that.
 */
#include "config/row_reader.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace ondavel {

namespace {

// Undoes the void pointer that keeps the JSON type out of the header. It must point to an
// nlohmann::json value, which may be a list as well as an object.
const nlohmann::json& objectOf(const void* json) {
    return *static_cast<const nlohmann::json*>(json);
}

// The line of a byte offset: a parse error names where, never what it read (a table may be any file).
int lineAt(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(offset), '\n'));
}

// Checks the kind before the library converts, as its own get would cut 2.7 to 2 for an int. A
// double takes whole numbers too; an integer type refuses 2.0 and whatever is out of its range, so
// 3000000000 passes as int64_t but not as int.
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

// Rows count from 1. Those ahead of a bad row have already reached the callback when the error is
// thrown; an empty list makes no calls.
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

// A JSON null is not absence: the column is found, fails holds and throws.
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

const void* RowReader::column(std::string_view column, bool optional) const {
    const auto& row = objectOf(_json);
    auto it = row.find(column);
    if (it != row.end()) return &*it;
    if (!optional) throw ProgramError(fmt::format("{}: \"{}\" is missing", where(), column));
    return nullptr;
}

RowReader RowReader::record(std::string path, const void* json) const {
    // Built before the check so that the error can name the nested path: "list[2]" inside "params"
    // becomes "params.list[2]".
    RowReader reader(_table, _row, json, _path.empty() ? std::move(path) : _path + "." + path);
    if (!objectOf(json).is_object()) throw ProgramError(fmt::format("{}: should be a record", reader.where()));
    return reader;
}

RowReader RowReader::getRecord(std::string_view name) const {
    return record(std::string(name), column(name, false));
}

std::optional<RowReader> RowReader::findRecord(std::string_view name) const {
    const void* json = column(name, true);
    if (!json) return std::nullopt;
    return record(std::string(name), json);
}

std::vector<RowReader> RowReader::getRecords(std::string_view name) const {
    const auto& list = objectOf(column(name, false));
    if (!list.is_array()) throw ProgramError(fmt::format("{}: \"{}\" should be a list", where(), name));
    std::vector<RowReader> records;
    records.reserve(list.size());
    // Paths count elements from 1, so index 0 of "goods" reads as "goods[1]".
    for (size_t i = 0; i < list.size(); ++i) records.push_back(record(fmt::format("{}[{}]", name, i + 1), &list[i]));
    return records;
}

template <ColumnValue T>
std::vector<T> RowReader::getList(std::string_view name) const {
    const auto& list = objectOf(column(name, false));
    if (!list.is_array()) throw ProgramError(fmt::format("{}: \"{}\" should be a list", where(), name));
    std::vector<T> values;
    for (const auto& value : list) {
        if (!holds<T>(value))
            throw ProgramError(fmt::format("{}: \"{}\" should hold {}", where(), name, kindName<T>()));
        values.push_back(value.template get<T>());
    }
    return values;
}

std::string RowReader::where() const {
    if (!_path.empty()) return fmt::format("{} row {} {}", _table, _row, _path);
    return fmt::format("{} row {}", _table, _row);
}

// The template bodies are hidden from the header's users, so each type that ColumnValue admits
// needs its line here for get, find and getList, or callers fail to link.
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
template std::vector<int> RowReader::getList<int>(std::string_view) const;
template std::vector<int64_t> RowReader::getList<int64_t>(std::string_view) const;
template std::vector<double> RowReader::getList<double>(std::string_view) const;
template std::vector<bool> RowReader::getList<bool>(std::string_view) const;
template std::vector<std::string> RowReader::getList<std::string>(std::string_view) const;

}  // namespace ondavel
