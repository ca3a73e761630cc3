#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

// What step of an update an event of AssetsMgr speaks of.
enum class AssetsUpdateType { version, assets, verify, decompress, download, unzip, install, code, all };

// A few words for the log.
std::string_view describe(AssetsUpdateType type);

// One event of AssetsMgr; which fields carry a value depends on the event and its type.
struct AssetsEvent {
    enum class Name { progress, complete, failure };

    Name name = Name::progress;
    AssetsUpdateType type = AssetsUpdateType::all;
    // The query address (version progress), an asset key, a bundle's savePath, or the manifest's file name.
    std::optional<std::string> path;
    // An asset's or a bundle's byte count.
    std::int64_t size = 0;
    // Bytes of the asset, or of the version answer, received so far.
    std::int64_t downloaded = 0;
    // Bytes of a bundle cut out so far.
    std::int64_t decompressed = 0;
    // The asset keys that failed verification.
    std::vector<std::string> failedFiles;
};

}  // namespace ondavel
