#pragma once

#include <optional>

#include "app/utils/global.h"
#include "app/utils/text_table.h"
#include "config/config_tables.h"

namespace ondavel {

// The data of this run that files give and a reload replaces: the settings, the texts of their language and the
// config tables, each read through the engine's search paths on first use.
class PkgMgr {
public:
    Global& global();
    // The texts of the settings' language.
    const TextTable& texts();
    ConfigTables& configs() { return _configs; }

    // Reads again everything read so far, through the search paths as they stand now (F6, and after a hot update),
    // all or nothing: when a file fails (ProgramError) everything stays as it was. Later lookups see the new data;
    // `global()` is the same object with the new values; holders of old config tables keep their rows.
    void reload();

private:
    std::optional<Global> _global;
    std::optional<TextTable> _texts;
    ConfigTables _configs;
};

}  // namespace ondavel
