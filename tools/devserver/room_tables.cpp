/*
 * Loads the fish and path tables into memory when constructed and answers lookups from them
 * afterwards. Both readers get their rows through rowsOf, which yields an empty list when a table
 * is missing or malformed, so a bad table leaves its part empty instead of stopping the server.
 * Cannons are not copied but looked up in the server state on each call.
 */
#include "devserver/room_tables.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "config/gun.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr const char* FISH_TABLE = "config/fish.json";
constexpr const char* PATH_TABLE = "config/fish_path.json";
// Types from here up are the special fish.
constexpr int FIRST_SPECIAL_TYPE = 101;

// The rows of a table of the client's, or none when it is missing or not a list.
nlohmann::json rowsOf(ServerState& state, const char* where) {
    if (!state.hasTable(where)) {
        logWarning("local server: the client has no {}: its rooms go without", where);
        return nlohmann::json::array();
    }
    // With exceptions turned off, broken JSON gives a discarded value. That is no array, so the
    // check below covers it too.
    auto rows = nlohmann::json::parse(state.readTable(where), nullptr, false);
    if (!rows.is_array()) {
        logWarning("local server: {} is not a list of rows: its rooms go without", where);
        return nlohmann::json::array();
    }
    return rows;
}

}  // namespace

// The state is kept by reference for the cannon lookups, so it must outlive this object.
RoomTables::RoomTables(ServerState& state) : _state(state) {
    readFish(state);
    readPaths(state);
}

void RoomTables::readFish(ServerState& state) {
    for (const auto& row : rowsOf(state, FISH_TABLE)) {
        // The order matters: each key is known to exist before it is read, since reading a missing
        // key of a const row is not allowed.
        if (!row.is_object() || !row.contains("type") || !row["type"].is_number_integer() ||
            !row.contains("goldDrop") || !row["goldDrop"].is_number() || row["goldDrop"].get<double>() <= 0) {
            logWarning("local server: a row of {} without its type and odds: skipped", FISH_TABLE);
            continue;
        }
        const std::string name = row.contains("name") && row["name"].is_string() ? row["name"].get<std::string>() : "";
        // Odds may be fractional in the table and are cut to a whole number, so 0.5 would become
        // 0; the lower bound of 1 keeps such a fish catchable.
        const Fish fish{
            .type = row["type"].get<int>(), .goldDrop = std::max(1, row["goldDrop"].get<int>()), .name = name};
        // A repeated type replaces the earlier row here, while the ordinary list keeps both.
        _fish[fish.type] = fish;
        if (fish.type < FIRST_SPECIAL_TYPE) _ordinary.push_back(fish);
    }
}

void RoomTables::readPaths(ServerState& state) {
    for (const auto& row : rowsOf(state, PATH_TABLE)) {
        if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer() || !row.contains("path") ||
            !row["path"].is_string()) {
            logWarning("local server: a row of {} without its id and path: skipped", PATH_TABLE);
            continue;
        }
        const int id = row["id"].get<int>();
        // A path that cannot be read costs only its own row; the others still load.
        if (auto path = RoomPath::parse(id, row["path"].get<std::string>()))
            _paths.push_back(*std::move(path));
        else
            logWarning("local server: the path of row {} of {} cannot be read: skipped", id, PATH_TABLE);
    }
}

// The map does not change after construction, so the pointer stays good as long as this object
// does.
const RoomTables::Fish* RoomTables::fish(int type) const {
    auto it = _fish.find(type);
    return it == _fish.end() ? nullptr : &it->second;
}

const RoomPath* RoomTables::path(int id) const {
    // Searches in table order, so the first row wins if an id is repeated.
    auto it = std::find_if(_paths.begin(), _paths.end(), [id](const RoomPath& path) { return path.id == id; });
    return it == _paths.end() ? nullptr : &*it;
}

const Gun* RoomTables::gun(int type) const {
    return _state.table<Gun>().find(type);
}

}  // namespace ondavel
