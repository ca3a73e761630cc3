/*
 * Turns manifest JSON into a VersionManifest and back again. `parse` checks the outer shape first
 * and then reads field by field through small helpers, which throw std::invalid_argument on a
 * wrong type or on a path that leaves the storage folder. Its single catch turns such a throw into
 * one warning and nullopt, so a half-filled manifest never reaches the caller. `toJson` leaves out
 * optional parts that are unset, and `parse` reads their absence as unset again.
 */
#include "lib/update/version_manifest.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/file_system.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;

// A path that stays inside the storage folder.
bool inside(const std::string& path) {
    // The backslash is refused separately because Windows takes it as a separator: a check that
    // splits at `/` alone would see `a\..\..\b` as one harmless segment.
    return FileSystem::isRelativeName(path) && path.find('\\') == std::string::npos;
}

// Absent and null both give nullopt, while a value of the wrong type throws. A caller's `value_or`
// default therefore stands in for a missing field, not for a damaged one.
template <class T>
std::optional<T> field(const Json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) throw std::invalid_argument(fmt::format("{} is not a text", name));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) throw std::invalid_argument(fmt::format("{} is not true or false", name));
    } else {
        // Signed and unsigned integers both pass here; 12.0 and "12" do not.
        if (!found->is_number_integer()) throw std::invalid_argument(fmt::format("{} is not a whole number", name));
    }
    return found->get<T>();
}

// A missing or null list reads as empty, but one entry that is not text throws and so costs the
// whole manifest.
std::vector<std::string> texts(const Json& object, const char* name) {
    std::vector<std::string> out;
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return out;
    if (!found->is_array()) throw std::invalid_argument(fmt::format("{} is not a list", name));
    for (const auto& entry : *found) {
        if (!entry.is_string()) throw std::invalid_argument(fmt::format("{} holds something other than text", name));
        out.push_back(entry.get<std::string>());
    }
    return out;
}

AssetInfo assetOf(const std::string& key, const Json& object) {
    if (!object.is_object()) throw std::invalid_argument(fmt::format("asset {:?} is not an object", key));
    AssetInfo info;
    info.savePath = field<std::string>(object, "savePath");
    info.size = field<std::int64_t>(object, "size").value_or(0);
    info.md5 = field<std::string>(object, "md5").value_or("");
    info.compressed = field<bool>(object, "compressed").value_or(false);
    info.arch = field<std::string>(object, "arch");
    info.state = field<int>(object, "state");
    info.downloaded = field<std::int64_t>(object, "downloaded");
    if (info.size < 0) throw std::invalid_argument(fmt::format("asset {:?} has a negative size", key));
    // Unlike a negative size, a negative progress count does not spoil the manifest: -5 is read as
    // 0.
    if (info.downloaded && *info.downloaded < 0) info.downloaded = 0;
    // The key has to stay inside as well, because `pathOf` falls back to it when there is no
    // savePath.
    if (!inside(key)) throw std::invalid_argument(fmt::format("asset key {:?} leaves the storage folder", key));
    if (info.savePath && !inside(*info.savePath))
        throw std::invalid_argument(fmt::format("savePath {:?} leaves the storage folder", *info.savePath));
    return info;
}

}  // namespace

std::optional<VersionManifest> VersionManifest::parse(std::string_view json, std::string_view source) {
    // With exceptions turned off, bad syntax comes back as a discarded value, so this step can
    // stand outside the try.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        logWarning("{} is no manifest: not a JSON object", source);
        return std::nullopt;
    }
    try {
        VersionManifest manifest;
        manifest.version = field<std::string>(root, "version").value_or("");
        manifest.packageUrl = field<std::string>(root, "packageUrl").value_or("");
        if (auto assets = root.find("assets"); assets != root.end() && !assets->is_null()) {
            if (!assets->is_object()) throw std::invalid_argument("assets is not an object");
            for (const auto& [key, value] : assets->items()) manifest.assets.emplace(key, assetOf(key, value));
        }
        // The update sums the sizes to tell its progress.
        std::int64_t total = 0;
        // The builtin returns true when the sum does not fit. `assetOf` has already refused
        // negative sizes, so only the upper end can be crossed: two sizes of 2^62 make 2^63, one
        // more than an int64 holds.
        for (const auto& [key, info] : manifest.assets)
            if (__builtin_add_overflow(total, info.size, &total))
                throw std::invalid_argument("the asset sizes add up past any size");
        manifest.searchPaths = texts(root, "searchPaths");
        manifest.codePackages = texts(root, "codePackages");
        manifest.codeModules = texts(root, "codeModules");
        manifest.reinstallUrl = field<std::string>(root, "reinstallUrl");
        manifest.appStoreUrl = field<std::string>(root, "appStoreUrl");
        for (const auto& path : manifest.searchPaths)
            if (!inside(path))
                throw std::invalid_argument(fmt::format("search path {:?} leaves the storage folder", path));
        // The code packages are archive files in the storage folder, so their names are held to
        // the same rule as the search paths.
        for (const auto& name : manifest.codePackages)
            if (!inside(name)) throw std::invalid_argument(fmt::format("archive {:?} leaves the storage folder", name));
        return manifest;
    } catch (const std::exception& e) {
        logWarning("{} is no manifest: {}", source, e.what());
        return std::nullopt;
    }
}

std::string VersionManifest::toJson() const {
    Json assetsJson = Json::object();
    for (const auto& [key, info] : assets) {
        Json entry = {{"size", info.size}, {"md5", info.md5}};
        if (info.savePath) entry["savePath"] = *info.savePath;
        // Written only when true, since `parse` takes a missing `compressed` as false.
        if (info.compressed) entry["compressed"] = true;
        if (info.arch) entry["arch"] = *info.arch;
        if (info.state) entry["state"] = *info.state;
        if (info.downloaded) entry["downloaded"] = *info.downloaded;
        assetsJson[key] = std::move(entry);
    }
    Json root = {{"version", version}, {"packageUrl", packageUrl}, {"assets", std::move(assetsJson)}};
    if (!searchPaths.empty()) root["searchPaths"] = searchPaths;
    if (!codePackages.empty()) root["codePackages"] = codePackages;
    if (!codeModules.empty()) root["codeModules"] = codeModules;
    if (reinstallUrl) root["reinstallUrl"] = *reinstallUrl;
    if (appStoreUrl) root["appStoreUrl"] = *appStoreUrl;
    return root.dump(2);
}

// Returns a reference into `key` or `info`, so both must outlive the use of the result; a
// temporary key would leave it dangling.
const std::string& VersionManifest::pathOf(const std::string& key, const AssetInfo& info) {
    return info.savePath ? *info.savePath : key;
}

}  // namespace ondavel
