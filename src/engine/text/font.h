#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/glyph_bitmap.h"

namespace ondavel {

// One face of a font file. Measures in ems (fractions of the font size) from the face's own metrics, with no
// rasterising, so layouts need neither a size nor a GL context; rasterises a glyph at any pixel size.
class Font {
public:
    // Opens face `face` of the file at `path`; null, with one error line, when that cannot be done.
    static std::unique_ptr<Font> open(const std::string& path, int face = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Tells fonts apart in caches, for as long as this one lives.
    uint64_t id() const { return _id; }
    // The glyph for a character; 0, the face's "missing" box, when the face has none.
    uint32_t glyphIndex(char32_t code) const;
    float advance(uint32_t glyph) const;
    // The adjustment between two glyphs from the face's kerning table; 0 when it has none.
    float kerning(uint32_t left, uint32_t right) const;
    // Above the baseline, positive.
    float ascender() const { return _ascender; }
    // Below the baseline, negative.
    float descender() const { return _descender; }
    // Baseline to baseline.
    float lineHeight() const { return _lineHeight; }

    // The glyph's coverage at `pixelSize` pixels an em; with `strokePixels`, the shape grown by that much all round
    // (the outline drawn behind the glyph). Empty for a blank glyph or when FreeType fails.
    GlyphBitmap rasterize(uint32_t glyph, int pixelSize, float strokePixels = 0) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
    uint64_t _id;
    float _ascender = 0;
    float _descender = 0;
    float _lineHeight = 0;
};

}  // namespace ondavel
