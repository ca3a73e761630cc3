/*
 * Reads atlas descriptions into named frames that share one texture, and loads an atlas on demand
 * when a frame is asked for by name. A lookup tries the loaded frames first, then the index, which
 * maps a frame name to its description, then loads that atlas and tries again. Each atlas
 * remembers the names it added and its texture's path, so that removal can undo the load. Purging
 * relies on shared_ptr use counts: a count above what the caches themselves hold means that
 * something still shows the picture.
 */
#include "engine/render/sprite_frame_cache.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace ondavel {
namespace {

// The numbers of "{{x,y},{w,h}}", "{x,y}" or "{x,y},{x,y},...", in order; nullopt when one is not a number.
std::optional<std::vector<float>> allNumbers(std::string_view text) {
    std::vector<float> out;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Braces, commas and spaces are skipped wherever they stand, so nesting is not checked:
        // "{{1,2},{3,4}}" and "1 2 3 4" give the same four numbers.
        if (c == '{' || c == '}' || c == ',' || c == ' ') {
            ++i;
            continue;
        }
        float value = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        // from_chars also accepts "inf" and "nan", which would slip through the range checks made
        // later, so they are refused here.
        if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
        out.push_back(value);
        i = static_cast<size_t>(end - text.data());
    }
    return out;
}

// The same, nullopt unless there are exactly `count` of them.
std::optional<std::vector<float>> numbers(std::string_view text, size_t count) {
    auto out = allNumbers(text);
    if (!out || out->size() != count) return std::nullopt;
    return out;
}

// A frame's outline: points in pixels from the top-left of its picture of `width` by `height` pixels (as shown);
// nullopt when there are fewer than three or one lies outside.
std::optional<std::vector<SpriteFrame::OutlinePoint>> outlineOf(std::string_view text, const SpriteFrame& frame,
                                                                float width, float height) {
    const auto values = allNumbers(text);
    // Three points make six values, and an odd count would leave an x without its y.
    if (!values || values->size() < 6 || values->size() % 2 != 0) return std::nullopt;
    std::vector<SpriteFrame::OutlinePoint> points;
    for (size_t i = 0; i < values->size(); i += 2) {
        const float x = (*values)[i];
        const float y = (*values)[i + 1];
        if (x < 0 || y < 0 || x > width || y > height) return std::nullopt;
        // Turns y over, from down to up: in a picture 40 by 20, the point 10,5 becomes the
        // fraction 0.25,0.75.
        const Vec2 fraction{x / width, 1 - y / height};
        points.push_back({fraction, frame.uvAt(fraction)});
    }
    return points;
}

// The value element that follows `<key>name</key>` in a property-list dict.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view name) {
    // Keys and values are siblings in a property list, so a value is found only by its place right
    // after its key.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        if (name == key.text().get()) return key.next_sibling();
    return {};
}

// The value under `a` wins when both names are present; the result is an empty node when neither
// is.
pugi::xml_node firstOf(pugi::xml_node dict, std::string_view a, std::string_view b) {
    pugi::xml_node found = valueOf(dict, a);
    return found ? found : valueOf(dict, b);
}

// A property list writes a boolean as an element, <true/> or <false/>, so the element's name is
// the value. A missing entry counts as false.
bool isTrue(pugi::xml_node value) {
    return value && std::string_view(value.name()) == "true";
}

std::optional<std::shared_ptr<SpriteFrame>> parseFrame(pugi::xml_node dict, const std::shared_ptr<Texture>& texture,
                                                       std::string& error) {
    // A missing entry gives an empty node, whose text is "", so it yields no numbers and fails the
    // count just as malformed text does.
    const auto rect = numbers(firstOf(dict, "frame", "textureRect").text().get(), 4);
    const auto offset = numbers(firstOf(dict, "offset", "spriteOffset").text().get(), 2);
    const auto source = numbers(firstOf(dict, "sourceSize", "spriteSourceSize").text().get(), 2);
    if (!rect || !offset || !source) {
        error = "a frame, offset or source size is missing or malformed";
        return std::nullopt;
    }
    const bool rotated = isTrue(firstOf(dict, "rotated", "textureRotated"));
    // In order x, y, width, height: a rotated "{{10,20},{30,40}}" is shown 30 by 40 but takes up
    // 40 by 30 pixels in the texture, from 10,20.
    const auto& r = *rect;
    // The description gives the size on screen; a rotated frame lies the other way in the texture.
    const Rect packed{r[0], r[1], rotated ? r[3] : r[2], rotated ? r[2] : r[3]};
    // Checked on the packed rectangle, after the swap, since that is what must fit. Touching the
    // right or bottom edge is allowed; an empty frame is not, which also keeps the outline's
    // divisions away from zero.
    if (packed.x < 0 || packed.y < 0 || packed.width <= 0 || packed.height <= 0 ||
        packed.maxX() > static_cast<float>(texture->pixelWidth()) ||
        packed.maxY() > static_cast<float>(texture->pixelHeight())) {
        error = "the frame lies outside the texture";
        return std::nullopt;
    }
    auto frame = std::make_shared<SpriteFrame>();
    const float scale = texture->scale();
    frame->texture = texture;
    frame->rect = packed;
    frame->rotated = rotated;
    frame->offset = {(*offset)[0] / scale, (*offset)[1] / scale};
    frame->originalSize = {(*source)[0] / scale, (*source)[1] / scale};
    // Comes after the texture, rectangle and rotation are set, because outlineOf() calls uvAt() on
    // this frame. It gets r[2] and r[3], the size as shown, and not the packed size.
    if (const pugi::xml_node outline = valueOf(dict, "outline")) {
        auto points = outlineOf(outline.text().get(), *frame, r[2], r[3]);
        if (!points) {
            error = "the outline is malformed or leaves the frame";
            return std::nullopt;
        }
        frame->outline = std::move(*points);
    }
    return frame;
}

// A missing scale means 1. Zero stands for an unusable one (not a number, negative or not finite),
// and describe() rejects the description on it.
float parseScale(pugi::xml_node value) {
    if (!value) return 1;
    const float scale = value.text().as_float(0);
    return std::isfinite(scale) && scale > 0 ? scale : 0;
}

}  // namespace

SpriteFrameCache::SpriteFrameCache(TextureCache& textures) : _textures(textures) {
    // Lets the texture cache have the index read when it needs folder scales, even before a frame
    // is looked up. Once an index has been read, the reader answers true without reading it again.
    _textures.setFolderScaleReader([this] { return _indexRead || loadIndex(); });
}

SpriteFrameCache::~SpriteFrameCache() {
    // The reader captures `this`, so it must be taken out before this object goes. The texture
    // cache, held by reference, has to outlive this one.
    _textures.setFolderScaleReader(nullptr);
}

// `frames` is only a handle into `document`, so the two are kept together and the description must
// live as long as its frames are being read.
struct SpriteFrameCache::Description {
    pugi::xml_document document;
    pugi::xml_node frames;
    std::string texturePath;
    float scale = 0;
};

// Only reads and checks: no texture is loaded and no frame is stored. For "ui/main.plist" that
// names "main.png", the texture path becomes "ui/main.png".
std::unique_ptr<SpriteFrameCache::Description> SpriteFrameCache::describe(std::string_view descriptionPath) const {
    const auto file = _textures.resolve(descriptionPath);
    if (!file) {
        logError("SpriteFrameCache: atlas '{}' not found", descriptionPath);
        return nullptr;
    }
    auto description = std::make_unique<Description>();
    const pugi::xml_parse_result parsed = description->document.load_file(file->c_str());
    // Looking up a child of an empty node gives another empty node, so a failed parse or a missing
    // dict runs through to the single check below.
    const pugi::xml_node root = description->document.child("plist").child("dict");
    description->frames = valueOf(root, "frames");
    const pugi::xml_node metadata = valueOf(root, "metadata");
    const std::string textureName = valueOf(metadata, "textureFileName").text().get();
    description->scale = parseScale(valueOf(metadata, "scale"));
    if (!parsed || std::string_view(description->frames.name()) != "dict" || textureName.empty() ||
        description->scale == 0) {
        logError("SpriteFrameCache: atlas '{}' is not a valid description{}", descriptionPath,
                 parsed ? "" : fmt::format(" ({})", parsed.description()));
        return nullptr;
    }
    // The texture is named relative to the description, as named (before resolution).
    description->texturePath =
        (std::filesystem::path(descriptionPath).parent_path() / textureName).lexically_normal().generic_string();
    return description;
}

bool SpriteFrameCache::addAtlas(std::string_view descriptionPath) {
    if (hasAtlas(descriptionPath)) return true;
    const auto description = describe(descriptionPath);
    if (!description) return false;
    const auto texture = _textures.get(description->texturePath, description->scale);
    if (!texture) return false;

    // Keeps the path as describe() built it, the same one the texture was loaded under, because
    // purging and removal look the texture up by it.
    Atlas atlas{description->texturePath, {}};
    for (pugi::xml_node key = description->frames.child("key"); key; key = key.next_sibling("key")) {
        const std::string name = key.text().get();
        std::string error;
        const auto frame = parseFrame(key.next_sibling("dict"), texture, error);
        if (!frame) {
            logError("SpriteFrameCache: atlas '{}', frame '{}': {}", descriptionPath, name, error);
            // A damaged frame costs only itself: the atlas is still registered, and the names that
            // failed are left out of its list.
            continue;
        }
        _frames[name] = *frame;
        atlas.frames.push_back(name);
    }
    _atlases.emplace(std::string(descriptionPath), std::move(atlas));
    return true;
}

// The description is read at once, on the calling thread, to learn the texture's path and scale;
// addAtlas() reads it again when the texture arrives. Until then hasAtlas() stays false.
void SpriteFrameCache::addAtlasAsync(std::string_view descriptionPath, const Lifetime& owner) {
    if (hasAtlas(descriptionPath)) return;
    const auto description = describe(descriptionPath);
    if (!description) return;
    // Once decoded the texture is cached, so the atlas's own load finds it there.
    _textures.loadAsync(
        description->texturePath, owner,
        [this, path = std::string(descriptionPath)](const std::shared_ptr<Texture>& texture) {
            // A null texture means the load failed, and then no atlas is added.
            if (texture) addAtlas(path);
        },
        description->scale);
}

bool SpriteFrameCache::hasAtlas(std::string_view descriptionPath) const {
    return _atlases.find(descriptionPath) != _atlases.end();
}

void SpriteFrameCache::removeAtlas(std::string_view descriptionPath) {
    auto it = _atlases.find(descriptionPath);
    if (it == _atlases.end()) return;
    const auto texture = _textures.find(it->second.texturePath);
    for (const auto& name : it->second.frames) {
        // Another atlas may have replaced the name since.
        auto frame = _frames.find(name);
        // Frames are told apart by their texture: a name now taken by a frame of another texture
        // stays.
        if (frame != _frames.end() && frame->second->texture == texture) _frames.erase(frame);
    }
    _textures.remove(it->second.texturePath);
    // Erased last, since the name list and texture path used above live in this entry.
    _atlases.erase(it);
}

size_t SpriteFrameCache::purgeUnused() {
    // Taken before any atlas goes, so that the result counts their textures along with the ones
    // dropped at the end.
    const size_t before = _textures.size();
    // Names are collected first and removed afterwards, because removeAtlas() erases from the map
    // this loop walks.
    std::vector<std::string> unused;
    for (const auto& [description, atlas] : _atlases) {
        const auto texture = _textures.find(atlas.texturePath);
        // The cache, this copy and each of the atlas's frames still here hold the texture.
        long holders = texture ? 2 : 0;
        bool shown = false;
        for (const auto& name : atlas.frames) {
            const auto frame = _frames.find(name);
            if (frame == _frames.end() || frame->second->texture != texture) continue;
            // The map holds one reference, so a second one means that a frame is in use elsewhere.
            shown = shown || frame->second.use_count() > 1;
            ++holders;
        }
        // With three frames still here the expected count is 2 + 3 = 5; a sixth holder, such as a
        // sprite that keeps the texture without the frame, saves the atlas.
        if (!shown && (!texture || texture.use_count() == holders)) unused.push_back(description);
    }
    for (const auto& description : unused) removeAtlas(description);
    _textures.purgeUnused();
    return before - _textures.size();
}

bool SpriteFrameCache::runAskedPurge() {
    if (!_purgeAsked) return false;
    // Cleared before the purge, so several requests within a frame lead to one run.
    _purgeAsked = false;
    purgeUnused();
    return true;
}

void SpriteFrameCache::add(std::string name, std::shared_ptr<SpriteFrame> frame) {
    require(frame != nullptr, "SpriteFrameCache::add - the frame is null");
    _frames.insert_or_assign(std::move(name), std::move(frame));
}

bool SpriteFrameCache::loadIndex(std::string_view file) {
    const auto path = _textures.resolve(file);
    std::optional<std::string> text;
    if (path) {
        std::ifstream in(*path, std::ios::binary);
        if (in) text.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Leaves before anything is cleared: when the file cannot be read, the index from an earlier
    // call stays in force.
    if (!text) return false;
    _indexRead = true;
    _index.clear();
    size_t start = 0;
    int line = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        // The last line may end without a newline; `start` then moves past the end of the text and
        // the loop stops.
        if (end == std::string::npos) end = text->size();
        const std::string_view row(text->data() + start, end - start);
        start = end + 1;
        ++line;
        if (row.empty()) continue;
        // With exceptions turned off, bad JSON gives a discarded value that is not an object, so
        // it falls through to the warning.
        const auto json = nlohmann::json::parse(row, nullptr, false);
        bool understood = false;
        if (json.is_object() && json.contains("atlas") && json["atlas"].is_string() && json.contains("frames") &&
            json["frames"].is_array()) {
            // When two lines list the same frame, the later one wins. Entries of `frames` that are
            // not strings are passed over without a warning.
            const std::string atlas = json["atlas"].get<std::string>();
            understood = FileSystem::isRelativeName(atlas);
            if (understood)
                for (const auto& frame : json["frames"])
                    if (frame.is_string()) _index[frame.get<std::string>()] = atlas;
        } else if (json.is_object() && json.contains("folder") && json["folder"].is_string() &&
                   json.contains("scale") && json["scale"].is_number()) {
            const double scale = json["scale"].get<double>();
            // The upper limit guards the cast to float: 1e300 is finite as a double but does not
            // fit.
            understood = std::isfinite(scale) && scale > 0 && scale <= std::numeric_limits<float>::max();
            if (understood) _textures.setFolderScale(json["folder"].get<std::string>(), static_cast<float>(scale));
        }
        if (!understood) logWarning("SpriteFrameCache: frame index '{}', line {}: not understood, skipped", file, line);
    }
    return true;
}

bool SpriteFrameCache::loadAtlasOf(std::string_view name) {
    if (!_indexRead) loadIndex();
    const auto entry = _index.find(name);
    // An atlas already loaded is not tried again: the caller has just missed the name among the
    // loaded frames, so the atlas does not supply it.
    if (entry == _index.end() || hasAtlas(entry->second) || _failedAtlases.contains(entry->second)) return false;
    const std::string atlas = entry->second;
    if (addAtlas(atlas)) return true;
    // Remembered so that a broken atlas is not read, and its error not logged, at every lookup of
    // its frames.
    _failedAtlases.insert(atlas);
    return false;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::find(std::string_view name) {
    auto it = _frames.find(name);
    if (it != _frames.end()) return it->second;
    if (!loadAtlasOf(name)) return nullptr;
    it = _frames.find(name);
    // The atlas may load and still lack the name, when its frame was damaged or the index is out
    // of step with the description.
    return it == _frames.end() ? nullptr : it->second;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::frameOrFile(std::string_view name) {
    if (auto frame = find(name)) return frame;
    auto texture = _textures.get(name);
    // A file's frame is made anew on each call and is not stored under its name, so nameOf() does
    // not know it.
    return texture ? SpriteFrame::whole(std::move(texture)) : nullptr;
}

// Compares addresses, not contents: a frame still held by a sprite but since replaced or removed
// here has no name.
std::string SpriteFrameCache::nameOf(const SpriteFrame& frame) const {
    for (const auto& [name, known] : _frames)
        if (known.get() == &frame) return name;
    return {};
}

}  // namespace ondavel
