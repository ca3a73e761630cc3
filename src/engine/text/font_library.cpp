/*
 * Serves fonts from a map keyed by the full requested name, and on a miss splits off the face
 * number, resolves the file, opens it and stores the outcome.
 */
#include "engine/text/font_library.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/text/font.h"

namespace ondavel {
namespace {

struct FaceName {
    std::string_view file;
    int face = 0;
};

// Splits "file#N" into its file and face; a name without a well-formed suffix is all file.
FaceName splitFace(std::string_view name) {
    // The last hash counts: "a#b.ttc#2" is face 2 of "a#b.ttc", while "a.ttc#" and "a.ttc#x" stay
    // whole with face 0.
    const size_t hash = name.rfind('#');
    if (hash == std::string_view::npos || hash + 1 == name.size()) return {name};
    int face = 0;
    const char* first = name.data() + hash + 1;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, face);
    if (error != std::errc() || end != last || face < 0) return {name};
    return {name.substr(0, hash), face};
}

}  // namespace

FontLibrary::FontLibrary() : _resolver([](std::string_view name) { return std::string(name); }) {}

FontLibrary::~FontLibrary() = default;

void FontLibrary::setResolver(Resolver resolver) {
    _resolver = std::move(resolver);
}

const Font* FontLibrary::font(std::string_view name) {
    if (auto it = _fonts.find(name); it != _fonts.end()) return it->second.get();
    const FaceName parts = splitFace(name);
    std::unique_ptr<Font> font;
    if (auto path = _resolver ? _resolver(parts.file) : std::nullopt)
        font = Font::open(*path, parts.face);
    else
        logError("Font: no font file '{}'", parts.file);
    // A null is stored too, so a failed name is not tried again, even after setResolver.
    return _fonts.emplace(std::string(name), std::move(font)).first->second.get();
}

}  // namespace ondavel
