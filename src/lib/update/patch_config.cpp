#include "lib/update/patch_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/file_system.h"

namespace ondavel {

std::optional<std::vector<PatchEntry>> parsePatchConfig(std::string_view json, std::string_view source) {
    auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_array()) {
        logWarning("{} is no bundle description: not a JSON array", source);
        return std::nullopt;
    }
    std::vector<PatchEntry> entries;
    // The unpacking sums the lengths to hold them against the bundle's size.
    std::int64_t total = 0;
    for (const auto& item : root) {
        const bool whole = item.is_object() && item.contains("path") && item["path"].is_string() &&
                           item.contains("length") && item["length"].is_number_integer() &&
                           item["length"].get<std::int64_t>() >= 0;
        if (!whole) {
            logWarning("{} is no bundle description: an entry lacks its path or length", source);
            return std::nullopt;
        }
        auto name = item["path"].get<std::string>();
        if (!FileSystem::isRelativeName(name) || name.find('\\') != std::string::npos) {
            logWarning("{} is no bundle description: {:?} leaves the storage folder", source, name);
            return std::nullopt;
        }
        const auto length = item["length"].get<std::int64_t>();
        if (__builtin_add_overflow(total, length, &total)) {
            logWarning("{} is no bundle description: its lengths add up past any size", source);
            return std::nullopt;
        }
        entries.push_back({std::move(name), length});
    }
    return entries;
}

}  // namespace ondavel
