#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

// The kinds of value a column holds.
template <class T>
concept ColumnValue = std::same_as<T, int> || std::same_as<T, int64_t> || std::same_as<T, double> ||
                      std::same_as<T, bool> || std::same_as<T, std::string>;

// One row of a config table, as its row type's `parse` reads it, so that no row header sees the JSON library.
// A column that is absent, or holds another kind of value than asked for, is a packaging error: a ProgramError that
// names the table, the row and the column. Through `find`, absence is nullopt, never 0.
class RowReader {
public:
    // Calls `each` with every row of `text` (a JSON array of objects), in order. `where` names the table in errors.
    static void forEach(std::string_view where, std::string_view text,
                        const std::function<void(const RowReader&)>& each);

    template <ColumnValue T>
    T get(std::string_view column) const;
    template <ColumnValue T>
    std::optional<T> find(std::string_view column) const;
    bool has(std::string_view column) const;

    // A column that holds a record (an object), read like a row; through `find`, absence is nullopt.
    RowReader getRecord(std::string_view column) const;
    std::optional<RowReader> findRecord(std::string_view column) const;
    // A column that holds a list of records, in order.
    std::vector<RowReader> getRecords(std::string_view column) const;
    // A column that holds a list of values of one kind.
    template <ColumnValue T>
    std::vector<T> getList(std::string_view column) const;

    // "config/material.json row 2", or "config/activity_config.json row 7 params", for the row type's own
    // complaints.
    std::string where() const;

private:
    // `json` is the row's object, of a type that only the source file knows; `path` names a record inside the row.
    RowReader(std::string_view table, int row, const void* json, std::string path = {})
        : _table(table), _row(row), _json(json), _path(std::move(path)) {}
    // The value of `column`, which must be there; null when it is absent and `optional`.
    const void* column(std::string_view column, bool optional) const;
    RowReader record(std::string path, const void* json) const;

    std::string_view _table;
    int _row;
    const void* _json;
    std::string _path;
};

}  // namespace ondavel
