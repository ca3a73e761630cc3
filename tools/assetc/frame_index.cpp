/*
 * Reads the catalogues line by line and sorts each image into one of two maps: frames by atlas, or
 * scales by folder. The maps gather over all the catalogues, so an atlas may be filled from
 * several files and a folder's scale must agree across them. Output is written once everything is
 * read, atlases before folders, in an order that does not depend on that of the input.
 */
#include "assetc/frame_index.h"

#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assetc/files.h"
#include "assetc/source_error.h"

namespace ondavel::assetc {

std::string buildFrameIndex(const std::vector<std::filesystem::path>& catalogues) {
    using Json = nlohmann::json;
    std::map<std::string, std::set<std::string>> atlases;
    std::map<std::string, double> folders;
    for (const auto& file : catalogues) {
        std::string text = readText(file);
        int line = 0;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            ++line;
            std::string_view row(text.data() + start, end - start);
            start = end + 1;
            if (row.empty()) continue;
            // With exceptions off, a bad line gives a discarded value, which is not an object and
            // so fails the next test.
            Json json = Json::parse(row, nullptr, false);
            // Indexing a missing key adds a null, so an absent name or scale is refused like one
            // of the wrong type.
            if (!json.is_object() || !json["name"].is_string() || !json["scale"].is_number())
                throw SourceError(file, line, "not a frame catalogue");
            const std::string name = json["name"];
            if (json.contains("atlas")) {
                // A frame in an atlas takes no part in the scale check.
                atlases[json.value("atlas", "") + ".plist"].insert(name);
                continue;
            }
            // "icon/a.png" gives "icon"; a name without a folder gives an empty one.
            const std::string folder = std::filesystem::path(name).parent_path().generic_string();
            const double scale = json["scale"];
            // The first image sets the folder's scale, as emplace leaves an existing entry alone.
            // Later ones must equal it exactly.
            auto [at, added] = folders.emplace(folder, scale);
            if (!added && at->second != scale)
                throw SourceError(file, line,
                                  fmt::format("{} is drawn at scale {}, other images in {}/ at {}: use one scale "
                                              "for a folder",
                                              name, scale, folder, at->second));
        }
    }
    std::string out;
    for (const auto& [atlas, frames] : atlases) out += Json{{"atlas", atlas}, {"frames", frames}}.dump() + "\n";
    for (const auto& [folder, scale] : folders) out += Json{{"folder", folder}, {"scale", scale}}.dump() + "\n";
    return out;
}

}  // namespace ondavel::assetc
