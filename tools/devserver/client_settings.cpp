/*
 * Fills in the packaged settings for one run and replaces the target file in a single step, so a
 * failed check leaves the old target as it was.
 */
#include "devserver/client_settings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/replace_file.h"

namespace ondavel {

void writeClientSettings(const std::filesystem::path& packaged, const std::filesystem::path& target,
                         const std::string& webBase, const std::string& apiKey,
                         const std::map<std::string, std::string>& extra) {
    std::ifstream in(packaged);
    require(in.good(), packaged.string() + " is missing: build the package first (make build)");
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions gives a discarded value for bad text, which also fails
    // is_object().
    auto settings = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    require(settings.is_object(), packaged.string() + " is not one JSON object: build the package again");

    settings["authUrl"] = webBase;
    settings["shopUrl"] = webBase;
    settings["apiKey"] = apiKey;
    // Written last, so an extra key wins over the three above.
    for (const auto& [key, value] : extra) settings[key] = value;

    // A failure here shows up as the failed write below.
    std::error_code ignored;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
    require(replaceFile(target, settings.dump(2) + "\n", FileAccess::ownerOnly),
            "cannot write the settings to " + target.string());
}

}  // namespace ondavel
