/*
 * Turns SVG text into premultiplied RGBA bitmaps: librsvg parses it once in the constructor, and
 * each render() draws into a new Cairo surface and copies the pixels out. The C objects are
 * released by hand, so both the failing and the normal way out of render() destroy the surface.
 * Failures become a SourceError naming the file.
 */
#include "assetc/svg_raster.h"

#include <cmath>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "assetc/source_error.h"

namespace ondavel::assetc {
namespace {

// SVG user units are CSS pixels, drawn at 96 per inch: one unit is one design unit.
constexpr double kCssDpi = 96;

// Takes ownership of `error`: the text is copied before the free, and the pointer must not be used
// afterwards.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

// A type with its own destructor, so that a throw from SvgRaster's constructor, after which
// ~SvgRaster does not run, still drops the reference.
struct SvgRaster::Handle {
    RsvgHandle* handle = nullptr;
    ~Handle() {
        if (handle) g_object_unref(handle);
    }
};

SvgRaster::SvgRaster(const std::filesystem::path& file, std::string_view text)
    : _handle(std::make_unique<Handle>()), _file(file) {
    GError* error = nullptr;
    _handle->handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!_handle->handle) throw SourceError(file, 0, "not a valid SVG: " + takeMessage(error));
    // Set before the size is read, since physical units convert through it: width="1in" is 96
    // units.
    rsvg_handle_set_dpi(_handle->handle, kCssDpi);
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle->handle, &width, &height) || width <= 0 || height <= 0)
        throw SourceError(file, 1, "the <svg> element needs a width and a height");
    _width = width;
    _height = height;
}

SvgRaster::~SvgRaster() = default;

bool SvgRaster::hasElement(const std::string& id) const {
    return rsvg_handle_has_sub(_handle->handle, ("#" + id).c_str());
}

Bitmap SvgRaster::render(double scale, const SvgBox& box, const std::string& element) const {
    // The small subtraction absorbs rounding: 100 units at scale 1.1 come to 110.00000000000001
    // and must give 110 pixels, not 111.
    int width = static_cast<int>(std::ceil(box.width * scale - 1e-6));
    int height = static_cast<int>(std::ceil(box.height * scale - 1e-6));
    if (width <= 0 || height <= 0) throw SourceError(_file, 0, "the area to draw is empty");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    // Cairo applies the latest transform first, so a point is moved and then scaled: with box.x 10
    // and scale 2, x=15 lands on pixel 10.
    cairo_translate(cr, -box.x, -box.y);
    RsvgRectangle viewport{0, 0, _width, _height};
    GError* error = nullptr;
    bool drawn = element.empty()
                     ? rsvg_handle_render_document(_handle->handle, cr, &viewport, &error)
                     : rsvg_handle_render_layer(_handle->handle, cr, ("#" + element).c_str(), &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (!drawn) {
        cairo_surface_destroy(surface);
        std::string what = element.empty() ? "it" : "#" + element;
        throw SourceError(_file, 0, fmt::format("cannot draw {}: {}", what, takeMessage(error)));
    }

    // Cairo keeps premultiplied ARGB in native-endian words.
    Bitmap bitmap(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t argb = row[x];
            uint8_t* out = bitmap.pixel(x, y);
            // Shifting the whole word works in either byte order: 0x80402010 becomes the bytes
            // 0x40, 0x20, 0x10, 0x80.
            out[0] = static_cast<uint8_t>(argb >> 16);
            out[1] = static_cast<uint8_t>(argb >> 8);
            out[2] = static_cast<uint8_t>(argb);
            out[3] = static_cast<uint8_t>(argb >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace ondavel::assetc
