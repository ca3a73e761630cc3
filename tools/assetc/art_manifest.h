#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ondavel::assetc {

// Nine-slice insets in design units: top, right, bottom, left.
struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
};

// One line of a manifest: a picture, or a run of pictures, made from one SVG.
struct ArtEntry {
    enum class Kind { image, variant, sequence, fish };
    Kind kind = Kind::image;
    std::string name;
    std::filesystem::path svg;
    int line = 0;
    // image, variant, sequence: draw only this element (and its `data-box`, when it has one).
    std::string element;
    // variant: the template's colour slots, and the text for its caption slot.
    std::map<std::string, std::string> colors;
    std::optional<std::string> caption;
    // sequence: `count` frames sweeping t over [0, 1), or one frame per element whose id starts with `groups`.
    int count = 0;
    std::string groups;
    // fish: swim and death frames, named by their prefix and a two-digit number from 01 (NAME_swim_, NAME_die_ unless
    // the manifest gives swimFrames and dieFrames).
    int swim = 0;
    int die = 0;
    std::string swimFrames;
    std::string dieFrames;
    std::optional<Insets> slice;
    // image, fish (its swim frames): also drawn as a drop shadow, in the atlas's shadow atlas.
    bool shadow = false;
};

// An atlas (trimmed frames packed into one texture and its description) or a folder of single images.
struct ArtGroup {
    enum class Kind { atlas, images };
    Kind kind = Kind::atlas;
    // atlas: its resource name without extension ("ui/common/common"); images: their folder ("icon").
    std::string name;
    // atlas: put before each frame name ("common/").
    std::string framePrefix;
    double scale = 2;
    // atlas: "png" or "pvr.ccz".
    std::string format = "png";
    int line = 0;
    std::vector<ArtEntry> entries;

    // atlas: where the drop shadows of its entries go (when any has one), "NAME_shadow", each frame named as the
    // picture's with kShadowPrefix before it.
    static constexpr const char* kShadowPrefix = "shadow/";
    std::string shadowAtlasName() const { return name + "_shadow"; }
};

// A folder's art manifest (manifest.xml): which SVGs make which atlases and images. Palettes, shared by every
// manifest, name the colours that a template's slots take.
struct ArtManifest {
    std::filesystem::path file;
    std::vector<ArtGroup> groups;

    // Reads and checks the manifest; SVG paths come out relative to its folder made absolute. Every fault is a
    // SourceError at its line.
    static ArtManifest load(const std::filesystem::path& file, const std::filesystem::path& palettes = {});
};

}  // namespace ondavel::assetc
