/*
 * Reads image files into premultiplied RGBA and writes images out as PNG or as the compressed
 * texture. loadImage picks the decoder by the end of the name, and both decoders finish with
 * premultiply. A failed read returns no image and puts the reason in error. The writers store the
 * bytes they are given, without converting alpha.
 */
#include "engine/render/image_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr uint8_t kMagic[4] = {'O', 'T', 'E', 'X'};
constexpr uint32_t kVersion = 1;
// The magic and three 4-byte fields: 4 + 3 * 4.
constexpr size_t kHeaderSize = 16;
// Larger than any texture a GPU of ours takes; refuses a header that would allocate without end.
constexpr uint32_t kMaxSide = 16384;

// The caller must know that four bytes follow at. Each byte is widened before its shift, so the
// top one cannot run into an int's sign bit. Bytes 0, 0, 4, 0 give 1024.
uint32_t readBigEndian(std::span<const uint8_t> bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

void writeBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

bool endsWith(const std::string& s, std::string_view suffix) {
    // The size test comes first, so the subtraction cannot wrap below zero.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::optional<Image> loadWithSdl(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a surface of its own, so the loaded one can go before the result is
    // checked.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image{rgba->w, rgba->h, {}};
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    image.rgba.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // SDL may pad its rows, making pitch larger than width * 4, while the image has no padding.
    // Rows are therefore copied singly: a width of 3 takes 12 bytes from each, whatever the pitch.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row,
                    image.rgba.data() + row * static_cast<size_t>(y));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    premultiply(image.rgba);
    return image;
}

}  // namespace

// Run it once per image: a second pass would darken translucent pixels again. The alpha bytes stay
// as they are, and an empty span does nothing.
void premultiply(std::span<uint8_t> rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100.
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

std::optional<Image> decodeCompressedTexture(std::span<const uint8_t> file, std::string& error) {
    // The size is tested first, so the magic and the header fields below are read inside the file.
    if (file.size() < kHeaderSize || !std::equal(kMagic, kMagic + 4, file.begin())) {
        error = "not a compressed texture";
        return std::nullopt;
    }
    if (readBigEndian(file, 4) != kVersion) {
        error = fmt::format("unknown compressed texture version {}", readBigEndian(file, 4));
        return std::nullopt;
    }
    const uint32_t width = readBigEndian(file, 8);
    const uint32_t height = readBigEndian(file, 12);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        error = fmt::format("bad compressed texture size {}x{}", width, height);
        return std::nullopt;
    }
    Image image{static_cast<int>(width), static_cast<int>(height), {}};
    // The side limit bounds this: 16384 by 16384 pixels take 1 GiB.
    image.rgba.resize(size_t{width} * height * 4);
    // Goes in as the room available and comes out as the bytes written. A stream with more pixels
    // than the header says fails in uncompress; one with fewer can succeed with a smaller length,
    // so both are tested below.
    uLongf length = image.rgba.size();
    const auto body = file.subspan(kHeaderSize);
    const int status = uncompress(image.rgba.data(), &length, body.data(), static_cast<uLong>(body.size()));
    if (status != Z_OK || length != image.rgba.size()) {
        error = status == Z_OK ? "compressed texture holds too few pixels" : "compressed texture is damaged";
        return std::nullopt;
    }
    premultiply(image.rgba);
    return image;
}

std::vector<uint8_t> encodeCompressedTexture(const Image& image) {
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    writeBigEndian(out, kVersion);
    writeBigEndian(out, static_cast<uint32_t>(image.width));
    writeBigEndian(out, static_cast<uint32_t>(image.height));
    // The worst-case size makes room for the stream; compress2 then sets the real length, and the
    // second resize trims to it.
    uLongf length = compressBound(static_cast<uLong>(image.rgba.size()));
    out.resize(kHeaderSize + length);
    compress2(out.data() + kHeaderSize, &length, image.rgba.data(), static_cast<uLong>(image.rgba.size()),
              Z_BEST_COMPRESSION);
    out.resize(kHeaderSize + length);
    return out;
}

std::optional<Image> loadImage(const std::string& path, std::string& error) {
    // The comparison heeds case, so a name ending in .CCZ goes to SDL_image.
    if (!endsWith(path, ".ccz")) return loadWithSdl(path, error);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeCompressedTexture(bytes, error);
}

bool savePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        logError("savePng: '{}' - the image is empty or the wrong size", path);
        return false;
    }
    // The surface borrows the image's pixels instead of copying them, so it must be freed before
    // they go.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logError("savePng: '{}' - {}", path, SDL_GetError());
        return false;
    }
    // Lies in the target's own directory, so the rename need not cross file systems.
    const std::string partial = path + ".partial";
    const bool written = IMG_SavePNG(surface, partial.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code failure;
    if (written) std::filesystem::rename(partial, path, failure);
    if (!written || failure) {
        logError("savePng: '{}' - {}", path, written ? failure.message() : std::string(IMG_GetError()));
        // Must follow the log line, because it overwrites failure.
        std::filesystem::remove(partial, failure);
        return false;
    }
    return true;
}

}  // namespace ondavel
