#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "assetc/bitmap.h"

namespace ondavel::assetc {

// An area of an SVG in its own units (design units: the art is drawn at design size).
struct SvgBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A parsed SVG, ready to rasterise. Its `width` and `height` are its size in design units.
class SvgRaster {
public:
    // Parses SVG text; `file` names it in errors. Fails on malformed SVG or one without a width and height.
    SvgRaster(const std::filesystem::path& file, std::string_view text);
    ~SvgRaster();
    SvgRaster(const SvgRaster&) = delete;
    SvgRaster& operator=(const SvgRaster&) = delete;

    double width() const { return _width; }
    double height() const { return _height; }
    bool hasElement(const std::string& id) const;

    // Rasterises `box` of the document at `scale` pixels per unit: the whole document, or only the element with
    // id `element` (drawn where it stands in the document, with its filters), when one is given.
    Bitmap render(double scale, const SvgBox& box, const std::string& element = {}) const;

private:
    struct Handle;
    std::unique_ptr<Handle> _handle;
    std::filesystem::path _file;
    double _width = 0;
    double _height = 0;
};

}  // namespace ondavel::assetc
