#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "config/config_table.h"

namespace ondavel {

// The config tables of this run, by row type: each is read from "config/<TABLE>.json" through the engine's search
// paths on first use, then shared. A table that is not on the search paths, or does not parse, is a ProgramError.
class ConfigTables {
public:
    template <class Row>
    ConfigTable<Row> get() {
        auto it = _tables.find(typeid(Row));
        if (it == _tables.end()) it = _tables.emplace(typeid(Row), Entry{&load<Row>, load<Row>()}).first;
        return *static_cast<const ConfigTable<Row>*>(it->second.table.get());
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

    template <class Row>
    static Loaded load() {
        const std::string where = fmt::format("config/{}.json", Row::TABLE);
        return std::make_shared<const ConfigTable<Row>>(ConfigTable<Row>::parse(where, read(where)));
    }
    // The text of `name`; a ProgramError when it is not on the search paths.
    static std::string read(const std::string& name);

    std::map<std::type_index, Entry> _tables;
};

}  // namespace ondavel
