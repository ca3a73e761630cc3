/*
 * Builds one preload entry from its row, translating the list's name into the enum through a small
 * fixed table.
 */
#include "config/game_res_entry.h"

#include <array>
#include <utility>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

GameResEntry GameResEntry::parse(const RowReader& row) {
    static constexpr std::array<std::pair<std::string_view, List>, 5> lists{{
        {"ui", List::ui},
        {"fish", List::fish},
        {"effect", List::effect},
        {"bg", List::bg},
        {"sound", List::sound},
    }};
    const auto name = row.get<std::string>("list");
    GameResEntry entry{.imgPath = row.get<std::string>("imgPath"),
                       .plistPath = row.find<std::string>("plistPath").value_or("")};
    // Names must match exactly, case included: "fish" becomes List::fish, while "Fish" matches no
    // pair and runs on to the throw.
    for (const auto& [listName, list] : lists) {
        if (name == listName) {
            entry.list = list;
            return entry;
        }
    }
    throw ProgramError(row.where() + ": unknown list '" + name + "'");
}

}  // namespace ondavel
