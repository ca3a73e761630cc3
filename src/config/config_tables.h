#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "config/config_table.h"

namespace ondavel {

// A table built from another one (an index), with `using Source = Row;` and a constructor from that table's rows.
template <class T>
concept DerivedTable = requires { typename T::Source; } && std::constructible_from<T, ConfigTable<typename T::Source>>;

// The config tables of this run, by row type: each is read from "config/<TABLE>.json" through the engine's search
// paths on first use, then shared. A table that is not on the search paths, or does not parse, is a ProgramError.
class ConfigTables {
public:
    template <class Row>
        requires(!DerivedTable<Row>)
    ConfigTable<Row> get() {
        return *static_cast<const ConfigTable<Row>*>(entry<Row>().table.get());
    }
    // A derived table, built once from its source's file and again at each reload.
    template <DerivedTable Index>
    Index get() {
        return *static_cast<const Index*>(entry<Index>().table.get());
    }

    // Reads every table read so far again, all or none: when one fails (ProgramError), every table stays as it was.
    // Holders of the old tables keep their rows.
    void reload();
    size_t size() const { return _tables.size(); }

private:
    using Loaded = std::shared_ptr<const void>;
    struct Entry {
        Loaded (*load)();
        Loaded table;
    };

    template <class T>
    const Entry& entry() {
        auto it = _tables.find(typeid(T));
        if (it == _tables.end()) it = _tables.emplace(typeid(T), Entry{&load<T>, load<T>()}).first;
        return it->second;
    }
    template <class T>
    static Loaded load() {
        if constexpr (DerivedTable<T>) {
            using Source = typename T::Source;
            const std::string where = fmt::format("config/{}.json", Source::TABLE);
            return std::make_shared<const T>(ConfigTable<Source>::parse(where, read(where)));
        } else {
            const std::string where = fmt::format("config/{}.json", T::TABLE);
            return std::make_shared<const ConfigTable<T>>(ConfigTable<T>::parse(where, read(where)));
        }
    }
    // The text of `name`; a ProgramError when it is not on the search paths.
    static std::string read(const std::string& name);

    std::map<std::type_index, Entry> _tables;
};

}  // namespace ondavel
