/*
 * Finds a glyph by its key or, on a miss, rasterises it, blurs it if asked, reserves a spot with
 * the packer and uploads the coverage to that page. The packer only hands out positions; the
 * textures are created here to match its page numbers. Results without a texture are cached like
 * the others.
 */
#include "engine/text/glyph_atlas.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace ondavel {
namespace {

// Effects are kept to a quarter pixel: finer steps would only fill the atlas with near copies.
constexpr float kSteps = 4;
// Transparent pixels around each glyph, so that smooth sampling never picks up a neighbour.
constexpr int kPadding = 1;

// Rounds to quarter pixels: 1.3 gives 5, which add turns back into 1.25. Negative and NaN widths
// give 0, and the cap keeps the result well inside an int.
int quantise(float pixels) {
    return pixels > 0 ? static_cast<int>(std::lround(std::min(pixels, 1024.0F) * kSteps)) : 0;
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<uint64_t>()(key.font);
    for (uint64_t part : {uint64_t{key.glyph}, uint64_t(key.pixelSize), uint64_t(key.stroke), uint64_t(key.blur)})
        h = h * 1'000'003 ^ std::hash<uint64_t>()(part);
    return h;
}

GlyphAtlas::GlyphAtlas(int pageSize) : _packer(pageSize, pageSize) {}

GlyphAtlas::~GlyphAtlas() = default;

const AtlasGlyph& GlyphAtlas::glyph(const Font& font, uint32_t glyph, int pixelSize, float strokePixels,
                                    float blurPixels) {
    // add works from this rounded key, not from the raw widths, so an entry does not depend on
    // which of several close requests came first.
    const Key key{font.id(), glyph, pixelSize, quantise(strokePixels), quantise(blurPixels)};
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    // References into an unordered_map survive rehashing, which lets callers keep the result while
    // more glyphs are added.
    return _glyphs.emplace(key, add(font, key)).first->second;
}

AtlasGlyph GlyphAtlas::add(const Font& font, const Key& key) {
    GlyphBitmap bitmap = font.rasterize(key.glyph, key.pixelSize, static_cast<float>(key.stroke) / kSteps);
    if (key.blur > 0) bitmap = blurred(bitmap, static_cast<float>(key.blur) / kSteps);
    AtlasGlyph entry{nullptr, {0, 0}, {0, 0}, bitmap.left, bitmap.top, bitmap.width, bitmap.height};
    if (bitmap.empty()) return entry;
    const auto spot = _packer.place(bitmap.width + 2 * kPadding, bitmap.height + 2 * kPadding);
    if (!spot) {
        logWarning("GlyphAtlas: a {}x{} glyph does not fit a page", bitmap.width, bitmap.height);
        // The entry has no texture but is still cached, so this warning comes once per key.
        return entry;
    }
    while (pageCount() <= spot->page) _pages.push_back(Texture::coverage(_packer.pageWidth(), _packer.pageHeight()));

    // Steps inside the padding: a 12x16 glyph reserves 14x18, and with its spot at (10, 20) its
    // pixels start at (11, 21).
    const int x = spot->x + kPadding;
    const int y = spot->y + kPadding;
    Texture& page = *_pages[spot->page];
    page.updateCoverage(x, y, bitmap.width, bitmap.height, bitmap.coverage.data());

    const float w = static_cast<float>(page.pixelWidth());
    const float h = static_cast<float>(page.pixelHeight());
    entry.texture = &page;
    entry.uvTopLeft = {static_cast<float>(x) / w, static_cast<float>(y) / h};
    entry.uvBottomRight = {static_cast<float>(x + bitmap.width) / w, static_cast<float>(y + bitmap.height) / h};
    return entry;
}

}  // namespace ondavel
