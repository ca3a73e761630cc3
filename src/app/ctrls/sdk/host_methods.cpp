/*
 * Turns the host's JSON list of method names into a lookup set, which ends up empty when the list
 * is absent or unusable.
 */
#include "app/ctrls/sdk/host_methods.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/file_system.h"

namespace ondavel {

HostMethods HostMethods::read(const FileSystem& files) {
    HostMethods methods;
    auto text = files.readText(FILE);
    if (!text) return methods;
    // With exceptions turned off, malformed text gives a discarded value, which fails the array
    // test below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        logWarning("{} is not a list of method names: no optional host method is used", FILE);
        return methods;
    }
    // Entries that are not strings are skipped, so ["startPush", 3] declares one method.
    for (const auto& name : json)
        if (name.is_string()) methods._names.insert(name.get<std::string>());
    return methods;
}

}  // namespace ondavel
