/*
 * Reads table text through the engine's file system and rebuilds the cached tables in one step.
 */
#include "config/config_tables.h"

#include "engine/engine.h"
#include "engine/io/file_system.h"

namespace ondavel {

void ConfigTables::reload() {
    std::map<std::type_index, Entry> fresh;
    // A load that throws leaves before the swap, so `_tables` still holds every old entry.
    for (const auto& [type, entry] : _tables) fresh.emplace(type, Entry{entry.load, entry.load()});
    _tables.swap(fresh);
}

std::string ConfigTables::read(const std::string& name) {
    auto text = engine().files().readText(name);
    if (!text) throw ProgramError(name + " is not on the search paths: no config table of that name was packaged");
    return *std::move(text);
}

}  // namespace ondavel
