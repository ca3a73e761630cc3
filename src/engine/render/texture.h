#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/types.h"

namespace ondavel {

// A GPU texture of premultiplied RGBA pixels. `scale` is its pixels per design unit (2 for art drawn at twice the
// design size), so sizes are reported in design units whatever the raster scale. Needs a current GL context.
class Texture {
public:
    // Uploads `rgba` (premultiplied, rows from the top, `width * height * 4` bytes; null leaves it transparent).
    static std::shared_ptr<Texture> fromPixels(int width, int height, const uint8_t* rgba, float scale = 1);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces a block of pixels (premultiplied, rows from the top).
    void update(int x, int y, int width, int height, const uint8_t* rgba);
    int pixelWidth() const { return _width; }
    int pixelHeight() const { return _height; }
    float scale() const { return _scale; }
    Size size() const { return {_width / _scale, _height / _scale}; }
    // Smooth (linear) or crisp (nearest) sampling.
    void setSmooth(bool smooth);
    // Whether every pixel is fully opaque, so that nothing drawn below it shows through.
    bool opaque() const { return _opaque; }
    unsigned glName() const { return _name; }
    // The textures alive in the process and their pixel memory (four bytes a pixel): what the driver holds for us,
    // for the memory figures and to tell a leak of GL objects from growth inside the driver.
    static size_t liveBytes();
    static size_t liveCount();
    // Whether a texture has been deleted since the last call, which clears it: the renderer flushes then (see
    // Renderer::beginFrame).
    static bool takeDeleted();

private:
    Texture(unsigned name, int width, int height, float scale, bool opaque)
        : _name(name), _width(width), _height(height), _scale(scale), _opaque(opaque) {}
    unsigned _name;
    int _width;
    int _height;
    float _scale;
    bool _opaque;
};

}  // namespace ondavel
