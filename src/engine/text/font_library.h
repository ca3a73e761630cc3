#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/glyph_atlas.h"

namespace ondavel {

class Font;

// The engine's fonts, each opened once. A font is named by a path that the resolver turns into a file (by default
// the name is the file), optionally followed by `#N` to pick face N of a collection: "fonts/cjk.ttc#2" (the
// resolver sees the name without its `#N`).
class FontLibrary {
public:
    using Resolver = std::function<std::optional<std::string>(std::string_view name)>;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Replaces the resolver; fonts already opened stay as they are.
    void setResolver(Resolver resolver);
    // The font of that name; null when it cannot be found or opened, which is logged once per name.
    const Font* font(std::string_view name);
    // The glyphs of every label, shared so that text draws in few batches.
    GlyphAtlas& atlas() { return _atlas; }

private:
    Resolver _resolver;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> _fonts;
    GlyphAtlas _atlas;  // after the fonts, so it goes first: its keys name them
};

}  // namespace ondavel
