/*
 * Opens one scalable font face through FreeType, answers metric queries in ems and turns single
 * glyphs into 8-bit coverage. Metrics are read in font units and divided by the units per em, so
 * they do not depend on the pixel size that rasterize last set on the face. The const methods
 * still write to state held behind the font: the advance cache, the face's size, its glyph slot
 * and the stroker. Calls on one font therefore must not overlap on different threads.
 */
#include "engine/text/font.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/log.h"

namespace ondavel {
namespace {

// FreeType counts sub-pixels in 26.6 fixed point.
constexpr float kSubPixels = 64.0F;

// Incremented before use, so ids start at 1 and are not reused. A cache key made from an id cannot
// match a later font, as a reused address could.
uint64_t gLastFontId = 0;

// The FreeType library, shared by every open face and closed with the last one.
std::shared_ptr<FT_LibraryRec_> sharedLibrary() {
    // Weak, so this variable does not keep the library open; an open after the last face has
    // closed starts FreeType again.
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto library = shared.lock()) return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) return nullptr;
    std::shared_ptr<FT_LibraryRec_> library(raw, FT_Done_FreeType);
    shared = library;
    return library;
}

// Repacks the bitmap into rows with no padding between them. A blank bitmap, or one that is not
// 8-bit grey, comes back empty with its offsets dropped.
GlyphBitmap copyBitmap(const FT_Bitmap& bitmap, int left, int top) {
    GlyphBitmap out{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), left, top, {}};
    if (out.empty() || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    const int pitch = std::abs(bitmap.pitch);
    for (int y = 0; y < out.height; ++y) {
        // A negative pitch means the buffer starts with the bottom row: with 3 rows, output row 0
        // reads buffer row 2.
        const int row = bitmap.pitch >= 0 ? y : out.height - 1 - y;
        std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(row) * pitch, out.width,
                    out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
    return out;
}

}  // namespace

struct Font::Impl {
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    float unitsPerEm = 1;
    int pixelSize = 0;  // the size the face is set to
    mutable std::unordered_map<uint32_t, float> advances;

    // The body runs before the members are destroyed, so the stroker and face are released while
    // `library` still holds FreeType open. The null checks cover an Impl abandoned halfway through
    // Font::open.
    ~Impl() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }

    bool setPixelSize(int size) {
        if (size == pixelSize) return true;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
        // Recorded only on success, so a size that failed is tried again at the next call.
        pixelSize = size;
        return true;
    }
};

std::unique_ptr<Font> Font::open(const std::string& path, int face) {
    auto impl = std::make_unique<Impl>();
    impl->library = sharedLibrary();
    if (!impl->library) {
        logError("Font: FreeType does not start");
        return nullptr;
    }
    if (const FT_Error error = FT_New_Face(impl->library.get(), path.c_str(), face, &impl->face); error != 0) {
        // Keeps the destructor from closing a face that was not opened.
        impl->face = nullptr;
        logError("Font: cannot open face {} of '{}' (FreeType error {})", face, path, error);
        return nullptr;
    }
    // The metrics divide by units_per_EM, which has meaning only for scalable faces. On this
    // return the Impl destructor closes the face.
    if (!FT_IS_SCALABLE(impl->face) || FT_Stroker_New(impl->library.get(), &impl->stroker) != 0) {
        logError("Font: '{}' is not a scalable font", path);
        return nullptr;
    }
    impl->unitsPerEm = impl->face->units_per_EM;
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

// Turns the face's metrics into ems: an ascender of 880 in a face of 1000 units per em becomes
// 0.88.
Font::Font(std::unique_ptr<Impl> impl) : _impl(std::move(impl)), _id(++gLastFontId) {
    const FT_Face face = _impl->face;
    _ascender = face->ascender / _impl->unitsPerEm;
    _descender = face->descender / _impl->unitsPerEm;
    _lineHeight = face->height / _impl->unitsPerEm;
}

Font::~Font() = default;

uint32_t Font::glyphIndex(char32_t code) const {
    return FT_Get_Char_Index(_impl->face, code);
}

float Font::advance(uint32_t glyph) const {
    // One lookup both finds and reserves the entry. If FreeType then fails, the 0 stays cached and
    // the glyph is not asked for again.
    auto [it, fresh] = _impl->advances.try_emplace(glyph, 0.0F);
    if (fresh) {
        FT_Fixed units = 0;
        if (FT_Get_Advance(_impl->face, glyph, FT_LOAD_NO_SCALE, &units) == 0)
            it->second = static_cast<float>(units) / _impl->unitsPerEm;
    }
    return it->second;
}

float Font::kerning(uint32_t left, uint32_t right) const {
    if (!FT_HAS_KERNING(_impl->face)) return 0;
    // Unscaled kerning is in font units, like the advances, so a delta of -50 at 1000 units per em
    // is -0.05 em and can be added to them directly.
    FT_Vector delta{};
    if (FT_Get_Kerning(_impl->face, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0;
    return static_cast<float>(delta.x) / _impl->unitsPerEm;
}

GlyphBitmap Font::rasterize(uint32_t glyph, int pixelSize, float strokePixels) const {
    // Light hinting moves outlines vertically only, so the laid-out advances stay true.
    constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
    // The size must be set before the glyph is loaded, because loading scales the outline to the
    // face's current size.
    if (pixelSize <= 0 || !_impl->setPixelSize(pixelSize)) return {};
    const FT_Face face = _impl->face;
    if (FT_Load_Glyph(face, glyph, kLoadFlags) != 0) return {};
    // Written as a negation so that NaN takes the unstroked path along with zero and negative
    // widths.
    if (!(strokePixels > 0)) {
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return {};
        return copyBitmap(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top);
    }

    // Takes a copy out of the face's glyph slot, since the stroker works on a standalone glyph
    // that it can replace.
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    // The radius is in 26.6 fixed point: 1.5 pixels becomes 96.
    FT_Stroker_Set(_impl->stroker, static_cast<FT_Fixed>(std::lround(strokePixels * kSubPixels)),
                   FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    GlyphBitmap out;
    // The outer border alone, filled, is the glyph grown by the stroke.
    if (FT_Glyph_StrokeBorder(&shape, _impl->stroker, false, true) == 0 &&
        FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_LIGHT, nullptr, true) == 0) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
        out = copyBitmap(bitmap->bitmap, bitmap->left, bitmap->top);
    }
    // Both conversions above replace `shape` and free the old glyph on success, and leave it in
    // place on failure, so this one call releases whichever glyph is left.
    FT_Done_Glyph(shape);
    return out;
}

}  // namespace ondavel
