#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

// A row type whose rows are found by their `id` column.
template <class Row>
concept KeyedRow = requires(const Row& row) { row.id; };

// The rows of one config table, in file order. A copy is cheap and shares the rows, which stay alive as long as some
// copy holds them: a reload makes a new table and leaves this one as it was.
//
// A row type is a struct of its columns with the table's name and a parse function:
//     struct Material {
//         static constexpr std::string_view TABLE = "material";   // config/material.json
//         int id = 0;
//         std::string name;
//         static Material parse(const RowReader& row);
//     };
template <class Row>
class ConfigTable {
public:
    // Reads every row of `text`; `where` names the table in errors. Two rows of one id are a ProgramError.
    static ConfigTable parse(std::string_view where, std::string_view text) {
        auto data = std::make_shared<Data>();
        RowReader::forEach(where, text, [&](const RowReader& row) { data->rows.push_back(Row::parse(row)); });
        if constexpr (KeyedRow<Row>) {
            for (size_t i = 0; i < data->rows.size(); ++i) {
                const auto& id = data->rows[i].id;
                require(data->byId.emplace(id, i).second, fmt::format("{}: the id {} is used twice", where, id));
            }
        }
        return ConfigTable(std::move(data));
    }

    const std::vector<Row>& rows() const { return _data->rows; }
    size_t size() const { return _data->rows.size(); }
    bool empty() const { return _data->rows.empty(); }
    auto begin() const { return _data->rows.begin(); }
    auto end() const { return _data->rows.end(); }

    // The row of `id`, or nullptr: a number from the server may name no row.
    template <class R = Row>
        requires KeyedRow<R>
    const Row* find(const std::remove_cvref_t<decltype(R::id)>& id) const {
        auto it = _data->byId.find(id);
        return it == _data->byId.end() ? nullptr : &_data->rows[it->second];
    }

private:
    template <class R>
    struct IdOf {
        using Type = int;
    };
    template <KeyedRow R>
    struct IdOf<R> {
        using Type = std::remove_cvref_t<decltype(R::id)>;
    };
    struct Data {
        std::vector<Row> rows;
        std::map<typename IdOf<Row>::Type, size_t> byId;
    };

    explicit ConfigTable(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

    std::shared_ptr<const Data> _data;
};

}  // namespace ondavel
