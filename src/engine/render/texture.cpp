/*
 * Creates GL textures from RGBA pixels, changes their contents and filtering, and deletes them
 * when the object goes. Atomic counters shared by all textures follow how many are alive and their
 * size in bytes, and a flag records that a GL name was deleted. Creation, updates and filter
 * changes need a current GL context and leave their texture bound to the active unit.
 */
#include "engine/render/texture.h"

#include <atomic>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/core/error.h"

namespace ondavel {
namespace {

constexpr size_t kBytesPerPixel = 4;
std::atomic<size_t> gLiveBytes{0};
std::atomic<size_t> gLiveCount{0};
std::atomic<bool> gDeleted{false};

size_t pixelBytes(int width, int height) {
    // Widened before multiplying: 32768 by 32768 pixels at 4 bytes is 2^32, too much for a 32-bit
    // int.
    return static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel;
}

bool allOpaque(const uint8_t* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const uint8_t* rgba, float scale) {
    require(width > 0 && height > 0, fmt::format("Texture::fromPixels() - bad size {}x{}", width, height));
    require(scale > 0, "Texture::fromPixels() - scale must be positive");
    GLuint name = 0;
    glGenTextures(1, &name);
    require(name != 0, "Texture::fromPixels() - no GL context");
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Worked out before `rgba` is pointed at the cleared buffer: a texture made without pixels
    // starts transparent, so it is not opaque.
    const bool opaque = rgba && allOpaque(rgba, static_cast<size_t>(width) * static_cast<size_t>(height));
    std::vector<uint8_t> clear;
    // GL leaves the contents undefined when given no pixels, hence the zeroed buffer.
    if (!rgba) {
        clear.assign(static_cast<size_t>(width) * height * 4, 0);
        rgba = clear.data();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    gLiveBytes += pixelBytes(width, height);
    ++gLiveCount;
    return std::shared_ptr<Texture>(new Texture(name, width, height, scale, opaque));
}

Texture::~Texture() {
    // The totals drop even without a context, by the same amount that creation added.
    gLiveBytes -= pixelBytes(_width, _height);
    --gLiveCount;
    // Without a context (the window already gone) the name went with it.
    if (SDL_GL_GetCurrentContext()) {
        glDeleteTextures(1, &_name);
        gDeleted = true;
    }
}

bool Texture::takeDeleted() {
    // Reads and clears in one step, so a deletion is reported once and one that happens meanwhile
    // is not lost.
    return gDeleted.exchange(false);
}

size_t Texture::liveBytes() {
    return gLiveBytes;
}

size_t Texture::liveCount() {
    return gLiveCount;
}

void Texture::update(int x, int y, int width, int height, const uint8_t* rgba) {
    require(x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= _width && y + height <= _height,
            fmt::format("Texture::update() - block {},{} {}x{} outside {}x{}", x, y, width, height, _width, _height));
    // An empty block is accepted before the pixels are checked, so it may come with a null
    // pointer.
    if (width == 0 || height == 0) return;
    require(rgba != nullptr, "Texture::update() - no pixels");
    // Can only turn from true to false: once a translucent block has gone in, opaque ones do not
    // restore it, even if they cover the whole texture.
    _opaque = _opaque && allOpaque(rgba, static_cast<size_t>(width) * static_cast<size_t>(height));
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture::setSmooth(bool smooth) {
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace ondavel
