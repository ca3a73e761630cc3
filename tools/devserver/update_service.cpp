#include "devserver/update_service.h"

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/base64.h"
#include "engine/core/crypto.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/replace_file.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ProgramError(fmt::format("--update-dir: cannot read {}", file.string()));
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Json assetEntry(const std::string& savePath, const std::string& bytes) {
    return {{"savePath", savePath}, {"size", bytes.size()}, {"md5", md5Hex(bytes)}};
}

}  // namespace

UpdateService::UpdateService() : _keys(Ed25519Keys::generate()) {}

void UpdateService::publish(const fs::path& folder, const std::string& base) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw ProgramError(fmt::format("--update-dir: {} is no folder", folder.string()));
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = readWhole(entry.path());
    }
    if (error) throw ProgramError(fmt::format("--update-dir: cannot list {}: {}", folder.string(), error.message()));

    // The version is named after what it holds, so that publishing the same folder again names the same version.
    std::string digest;
    for (const auto& [path, bytes] : files) digest += path + '\n' + md5Hex(bytes) + '\n';
    const std::string tag = md5Hex(digest).substr(0, 12);
    const std::string version = "dev-" + tag;

    std::map<std::string, std::string, std::less<>> assets;
    Json listed = Json::object();
    std::string bundle;
    Json description = Json::array();
    for (const auto& [path, bytes] : files) {
        if (bytes.size() > bundledLimit) {
            listed[path] = assetEntry(path, bytes);
            assets[path] = bytes;
            continue;
        }
        bundle += bytes;
        description.push_back({{"path", path}, {"length", bytes.size()}});
    }
    if (!description.empty()) {
        const std::string bundleName = "patch_" + tag + ".dat";
        const std::string configName = "patch_config_" + tag + ".json";
        std::string config = description.dump();
        listed[bundleName] = assetEntry(bundleName, bundle);
        listed[bundleName]["compressed"] = true;
        listed[configName] = assetEntry(configName, config);
        assets[bundleName] = std::move(bundle);
        assets[configName] = std::move(config);
    }
    Json manifest = {{"version", version},
                     {"packageUrl", base + std::string(assetsPath)},
                     {"assets", std::move(listed)},
                     {"codeModules", {"update_script"}}};

    std::lock_guard lock(_mutex);
    _version = version;
    _manifest = manifest.dump(2);
    _assets = std::move(assets);
    logInfo("local server: publishing {} files of {} as version {}", files.size(), folder.string(), version);
}

std::optional<std::string> UpdateService::version() const {
    std::lock_guard lock(_mutex);
    return _version;
}

UpdateService::Answer UpdateService::answer(std::string_view asked, std::optional<std::string_view> installed) const {
    {
        std::lock_guard lock(_mutex);
        if (_version) return signAnswer(_manifest);
    }
    // Nothing published: the client is told that what it has is the newest.
    Json current = {{"version", installed.value_or(asked)}, {"packageUrl", ""}, {"assets", Json::object()}};
    return signAnswer(current.dump());
}

UpdateService::Answer UpdateService::signAnswer(std::string body) const {
    auto signature = base64Encode(_keys.sign(body));
    return {.body = std::move(body), .signature = std::move(signature)};
}

std::optional<std::string> UpdateService::asset(std::string_view key) const {
    std::lock_guard lock(_mutex);
    auto found = _assets.find(key);
    if (found == _assets.end()) return std::nullopt;
    return found->second;
}

std::string UpdateService::publicKey() const {
    return base64Encode(_keys.publicKey);
}

void UpdateService::writeKeyInto(const fs::path& settingsFile) const {
    auto settings = Json::parse(readWhole(settingsFile), nullptr, false);
    if (!settings.is_object()) throw ProgramError(fmt::format("{} is not a JSON object", settingsFile.string()));
    settings["updateKey"] = publicKey();
    if (!replaceFile(settingsFile, settings.dump(2), FileAccess::ownerOnly))
        throw ProgramError(fmt::format("cannot write the client's settings to {}", settingsFile.string()));
}

}  // namespace ondavel
