#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/types.h"
#include "engine/text/rect_packer.h"

namespace ondavel {

class Font;
class Texture;

// A glyph's place in the atlas: white coverage (luminance and alpha both the coverage, which samples as premultiplied
// white), tinted by the vertex colour.
struct AtlasGlyph {
    const Texture* texture = nullptr;  // none for a blank glyph
    Vec2 uvTopLeft{0, 0};
    Vec2 uvBottomRight{0, 0};
    // The bitmap's box in pixels: its upper-left corner relative to the pen on the baseline (y up), and its size.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The glyphs that text has drawn so far, rasterised once and kept on shared texture pages, so that all the text
// on a page draws in one batch. Keyed by font, pixel size, glyph, stroke and blur (both kept to a quarter pixel).
// A page that fills up is followed by a new one; nothing is evicted.
class GlyphAtlas {
public:
    static constexpr int defaultPageSize = 1024;

    explicit GlyphAtlas(int pageSize = defaultPageSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph, rasterised and uploaded the first time it is asked for; needs a GL context then. `strokePixels`
    // grows the shape (an outline), `blurPixels` softens it (a shadow or a glow). The reference stays valid.
    const AtlasGlyph& glyph(const Font& font, uint32_t glyph, int pixelSize, float strokePixels = 0,
                            float blurPixels = 0);
    int pageCount() const { return static_cast<int>(_pages.size()); }
    const std::shared_ptr<Texture>& page(int index) const { return _pages.at(index); }
    size_t glyphCount() const { return _glyphs.size(); }

private:
    struct Key {
        uint64_t font;
        uint32_t glyph;
        int pixelSize;
        int stroke;  // quarter pixels
        int blur;    // quarter pixels
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    AtlasGlyph add(const Font& font, const Key& key);

    RectPacker _packer;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
};

}  // namespace ondavel
