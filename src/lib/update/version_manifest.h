#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

// One downloadable file of a version, as its manifest describes it.
struct AssetInfo {
    // Progress written into the saved remote manifest.
    static constexpr int DOWNLOAD_STATE_COMPLETE = 1;    // fetched, or unchanged from the installed version
    static constexpr int DECOMPRESS_STATE_COMPLETE = 2;  // a bundle already cut into its files

    // Where the asset is stored, relative to the storage folder; absent in some installed manifests.
    std::optional<std::string> savePath;
    std::int64_t size = 0;
    // 32 lower-case hexadecimal digits; also the change test against the installed manifest.
    std::string md5;
    // A patch bundle.
    bool compressed = false;
    // The processor form the asset is for (`arm64`, `arm32`, `arm`); honoured on iOS only.
    std::optional<std::string> arch;
    std::optional<int> state;
    std::optional<std::int64_t> downloaded;
};

// A version of the downloadable content: what the update server names and what the storage folder keeps.
struct VersionManifest {
    std::string version;
    // Base address of the assets: an asset's address is this followed by its key, with nothing between.
    std::string packageUrl;
    // Asset key (a relative path, and the tail of its address) to its description.
    std::map<std::string, AssetInfo> assets;
    std::vector<std::string> searchPaths;
    std::vector<std::string> codePackages;
    std::vector<std::string> codeModules;
    std::optional<std::string> reinstallUrl;
    std::optional<std::string> appStoreUrl;

    // The manifest in `json`; nullopt, with one warning naming `source`, when it is not one. Paths that could leave
    // the storage folder (absolute, or with a ".." segment) make it no manifest either, and so do sizes that add up
    // past the largest.
    static std::optional<VersionManifest> parse(std::string_view json, std::string_view source);
    std::string toJson() const;
    // Where the asset lives: its `savePath`, else its key.
    static const std::string& pathOf(const std::string& key, const AssetInfo& info);
};

}  // namespace ondavel
