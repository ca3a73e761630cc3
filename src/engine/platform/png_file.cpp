#include "engine/platform/png_file.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/replace_file.h"
#include "engine/render/renderer.h"

namespace ondavel {
namespace {

constexpr int kBytesPerPixel = 4;

// An SDL stream that appends whatever is written to a byte buffer, since the encoded size is not known before.
size_t appendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), first, first + size * count);
    return count;
}

Sint64 bytesSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<Bytes*>(stream->hidden.unknown.data1)->size());
}

// Only the current position (the end) is known: encoders ask for it but never move.
Sint64 seekNowhere(SDL_RWops* stream, Sint64 offset, int whence) {
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return bytesSize(stream);
    return SDL_SetError("this stream only appends");
}

int closeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

bool savePng(const Image& image, const std::filesystem::path& file) {
    require(image.width > 0 && image.height > 0 &&
                image.rgba.size() == static_cast<size_t>(image.width) * image.height * kBytesPerPixel,
            "savePng: the image's pixels do not match its size");
    // SDL_PIXELFORMAT_RGBA32 is bytes R, G, B, A in memory, as the image holds them.
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    Bytes png;
    SDL_RWops* stream = surface ? SDL_AllocRW() : nullptr;
    if (stream) {
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->size = bytesSize;
        stream->seek = seekNowhere;
        stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        stream->write = appendToBytes;
        stream->close = closeStream;
        stream->hidden.unknown.data1 = &png;
    }
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        logWarning("savePng: cannot encode {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return replaceFile(file, png);
}

}  // namespace ondavel
