#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

// One file of a patch bundle: a bundle is its files laid end to end, in the order of its description.
struct PatchEntry {
    // Where the file goes, relative to the storage folder.
    std::string path;
    std::int64_t length = 0;
};

// The description of a patch bundle, a JSON array of {path, length}; nullopt, with one warning naming `source`, when
// it is not one, a path could leave the storage folder or the lengths add up past any size.
std::optional<std::vector<PatchEntry>> parsePatchConfig(std::string_view json, std::string_view source);

}  // namespace ondavel
