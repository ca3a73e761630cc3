/*
 * Turns a manifest XML file, with an optional palettes file, into a checked ArtManifest.
 * ArtManifest::load reads the palettes first, because readEntry copies a variant's colours out of
 * them, then walks the groups and their entries in document order. Each check reports through
 * XmlSource::fail with the node at fault, and the code after it relies on fail not returning, as
 * where readEntry uses the kind it has just looked up. Two sets of names, one for the whole
 * manifest and one for each group, catch duplicates on the way.
 */
#include "assetc/art_manifest.h"

#include <algorithm>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "assetc/xml_source.h"

namespace ondavel::assetc {
namespace {

using Palettes = std::map<std::string, std::map<std::string, std::string>>;

// Used with regex_match, which must cover the whole value, so "#fff" and an eight-digit colour
// both fail.
const std::regex kColor("#[0-9a-fA-F]{6}");
// Resource and frame names: lowercase path segments, so that they are the same on every file system.
const std::regex kName("[a-z0-9_]+(/[a-z0-9_]+)*");
// Fish frames carry a two-digit number starting at 01, so 99 is the last that fits.
constexpr int kMostFrames = 99;

Palettes loadPalettes(const std::filesystem::path& file) {
    Palettes palettes;
    // Without a palettes file the map stays empty, and a variant that names a palette fails later
    // in readEntry.
    if (file.empty()) return palettes;
    XmlSource xml(file);
    for (auto node : xml.root().children("palette")) {
        std::string name = xml.required(node, "name");
        // Palettes of the same name merge here, and where both set a slot the later value wins.
        auto& colors = palettes[name];
        for (auto attribute : node.attributes()) {
            // Apart from the palette's own name, each attribute is a slot and its colour, so no
            // slot can be called "name".
            if (std::string_view(attribute.name()) == "name") continue;
            if (!std::regex_match(attribute.value(), kColor))
                xml.fail(node, fmt::format("{}=\"{}\" is not a #rrggbb colour", attribute.name(), attribute.value()));
            colors[attribute.name()] = attribute.value();
        }
    }
    return palettes;
}

// "slot:#rrggbb slot:#rrggbb".
void parseColors(const XmlSource& xml, pugi::xml_node node, std::map<std::string, std::string>& colors) {
    std::string text = node.attribute("colors").value();
    std::regex pair(R"(\s*([a-z][a-z0-9_-]*):(#[0-9a-fA-F]{6})\s*)");
    auto end = std::sregex_iterator();
    // End of the text matched so far. The iterator skips whatever it cannot match, so a gap shows
    // up as a match starting beyond this point. In "a:#112233 ?b:#445566" the first match covers
    // 10 characters and the second starts at 11, so the loop stops and 10 differs from the full
    // 20. A missing attribute gives empty text, which passes with no colours.
    size_t covered = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != end; ++it) {
        if (static_cast<size_t>(it->position()) != covered) break;
        colors[(*it)[1]] = (*it)[2];
        covered += static_cast<size_t>(it->length());
    }
    if (covered != text.size()) xml.fail(node, fmt::format("colors=\"{}\" should read slot:#rrggbb ...", text));
}

int frameCount(const XmlSource& xml, pugi::xml_node node, const char* attribute) {
    double value = xml.number(node, attribute, 0);
    // The range is tested before the cast, so a value too large for an int never reaches it. 2.5
    // is in range but casts to 2, which differs, and fails.
    if (value < 1 || value > kMostFrames || value != static_cast<int>(value))
        xml.fail(node, fmt::format("{} should be a whole number of frames from 1 to {}", attribute, kMostFrames));
    return static_cast<int>(value);
}

ArtEntry readEntry(const XmlSource& xml, pugi::xml_node node, const Palettes& palettes) {
    static const std::map<std::string, ArtEntry::Kind> kinds = {{"image", ArtEntry::Kind::image},
                                                                {"variant", ArtEntry::Kind::variant},
                                                                {"sequence", ArtEntry::Kind::sequence},
                                                                {"fish", ArtEntry::Kind::fish}};
    auto kind = kinds.find(node.name());
    if (kind == kinds.end())
        xml.fail(node, fmt::format("unknown entry <{}>: use image, variant, sequence or fish", node.name()));
    ArtEntry entry;
    entry.kind = kind->second;
    entry.line = xml.line(node);
    entry.name = xml.required(node, "name");
    if (!std::regex_match(entry.name, kName))
        xml.fail(node, fmt::format("name \"{}\" should be lowercase letters, digits, _ and /", entry.name));
    const char* source = entry.kind == ArtEntry::Kind::variant ? "template" : "svg";
    // The path is taken from the manifest's folder, and tidied as text without touching the disk:
    // "art/ui/../a.svg" becomes "art/a.svg".
    entry.svg = (xml.file().parent_path() / xml.required(node, source)).lexically_normal();
    entry.element = node.attribute("element").value();
    if (node.attribute("slice")) {
        auto v = xml.numbers(node, "slice", 4);
        entry.slice = Insets{v[0], v[1], v[2], v[3]};
    }
    entry.shadow = node.attribute("shadow").as_bool();
    if (entry.shadow && entry.kind != ArtEntry::Kind::image && entry.kind != ArtEntry::Kind::fish)
        xml.fail(node, "only an image or a fish casts a shadow");
    switch (entry.kind) {
        case ArtEntry::Kind::image: break;
        case ArtEntry::Kind::variant: {
            if (auto palette = node.attribute("palette")) {
                auto found = palettes.find(palette.value());
                if (found == palettes.end()) xml.fail(node, fmt::format("unknown palette \"{}\"", palette.value()));
                entry.colors = found->second;
            }
            // Must follow the palette copy, so that a slot given in colors replaces the palette's
            // value.
            parseColors(xml, node, entry.colors);
            // An empty caption still counts as one; the optional keeps it apart from a missing
            // attribute.
            if (auto caption = node.attribute("caption")) entry.caption = caption.value();
            if (entry.colors.empty() && !entry.caption)
                xml.fail(node, "a variant needs a palette, colors or a caption");
            break;
        }
        case ArtEntry::Kind::sequence:
            entry.groups = node.attribute("groups").value();
            // Exactly one of the two must be given. With neither, both sides are true; with both,
            // both are false; either way they are equal and the entry fails. An empty groups
            // counts as not given.
            if (entry.groups.empty() == !node.attribute("count"))
                xml.fail(node, "a sequence needs either count (frames sweeping t) or groups (an id prefix)");
            if (entry.groups.empty()) entry.count = frameCount(xml, node, "count");
            break;
        case ArtEntry::Kind::fish:
            entry.swim = frameCount(xml, node, "swim");
            entry.die = frameCount(xml, node, "die");
            if (!entry.element.empty()) xml.fail(node, "a fish is the whole SVG: drop element");
            // The default applies only when the attribute is missing: a fish named "cod" gets
            // "cod_swim_". An attribute that is present but empty stays empty and fails the name
            // check below.
            entry.swimFrames = node.attribute("swimFrames").as_string((entry.name + "_swim_").c_str());
            entry.dieFrames = node.attribute("dieFrames").as_string((entry.name + "_die_").c_str());
            for (const auto& prefix : {entry.swimFrames, entry.dieFrames})
                if (!std::regex_match(prefix, kName))
                    xml.fail(node,
                             fmt::format("frame prefix \"{}\" should be lowercase letters, digits, _ and /", prefix));
            // Both runs number from 01, so a shared prefix would give the first swim and death
            // frames one name.
            if (entry.swimFrames == entry.dieFrames)
                xml.fail(node, "swimFrames and dieFrames would name the same frames");
            break;
    }
    return entry;
}

}  // namespace

ArtManifest ArtManifest::load(const std::filesystem::path& file, const std::filesystem::path& palettesFile) {
    Palettes palettes = loadPalettes(palettesFile);
    XmlSource xml(file);
    if (std::string_view(xml.root().name()) != "art") xml.fail(xml.root(), "the root element should be <art>");
    ArtManifest manifest{file, {}};
    // Atlases, image folders and shadow atlases share this one set of names. An atlas "ui" with a
    // shadow claims both "ui" and "ui_shadow", so another group called "ui_shadow" fails,
    // whichever comes first.
    std::set<std::string> outputs;
    for (auto node : xml.root().children()) {
        if (node.type() != pugi::node_element) continue;
        ArtGroup group;
        group.line = xml.line(node);
        std::string_view tag = node.name();
        if (tag == "atlas") {
            group.kind = ArtGroup::Kind::atlas;
            group.framePrefix = node.attribute("frames").value();
            group.format = node.attribute("format").as_string("png");
            if (group.format != "png" && group.format != "pvr.ccz")
                xml.fail(node, fmt::format("format \"{}\" should be png or pvr.ccz", group.format));
        } else if (tag == "images") {
            group.kind = ArtGroup::Kind::images;
        } else {
            xml.fail(node, fmt::format("unknown group <{}>: use atlas or images", tag));
        }
        group.name = xml.required(node, group.kind == ArtGroup::Kind::atlas ? "name" : "folder");
        if (!std::regex_match(group.name, kName))
            xml.fail(node, fmt::format("\"{}\" should be lowercase letters, digits, _ and /", group.name));
        if (!outputs.insert(group.name).second) xml.fail(node, fmt::format("\"{}\" is made twice", group.name));
        group.scale = xml.number(node, "scale", 2);
        // Zero must not get through, since readers of an atlas description divide by its scale.
        if (group.scale <= 0 || group.scale > 4) xml.fail(node, "scale should be above 0 and at most 4");

        std::set<std::string> names;
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            ArtEntry entry = readEntry(xml, child, palettes);
            if (!names.insert(entry.name).second)
                xml.fail(child, fmt::format("\"{}\" appears twice in this group", entry.name));
            if (entry.shadow && group.kind != ArtGroup::Kind::atlas)
                xml.fail(child, "only the pictures of an atlas cast shadows");
            group.entries.push_back(std::move(entry));
        }
        if (group.entries.empty()) xml.fail(node, "this group makes nothing");
        const bool shadows =
            std::any_of(group.entries.begin(), group.entries.end(), [](const ArtEntry& e) { return e.shadow; });
        // The shadow atlas claims its name only if some entry casts a shadow, which is known only
        // once all the entries have been read.
        if (shadows && !outputs.insert(group.shadowAtlasName()).second)
            xml.fail(node, fmt::format("\"{}\" is made twice", group.shadowAtlasName()));
        manifest.groups.push_back(std::move(group));
    }
    if (manifest.groups.empty()) xml.fail(xml.root(), "the manifest makes nothing");
    return manifest;
}

}  // namespace ondavel::assetc
