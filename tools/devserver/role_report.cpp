/*
 * Turns the roles into an indented JSON object with one "roles" array, ordered by role id, and
 * returns whether the file was written.
 */
#include "devserver/role_report.h"

#include <nlohmann/json.hpp>

#include "devserver/roles.h"
#include "engine/core/log.h"
#include "engine/core/replace_file.h"

namespace ondavel {

bool writeRoleReport(const Roles& roles, const std::filesystem::path& file) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& [id, role] : roles.all())
        list.push_back({{"roleId", id}, {"account", role.account}, {"nickname", role.nickname}, {"gold", role.gold}});
    const nlohmann::ordered_json report{{"roles", std::move(list)}};
    // The replace handler swaps invalid UTF-8 in a nickname or account for a substitute character,
    // where the default handler would throw.
    if (replaceFile(file, report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n"))
        return true;
    logError("local server: could not write the report {}", file.string());
    return false;
}

}  // namespace ondavel
