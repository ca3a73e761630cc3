#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace ondavel {

// Decodes an image file to premultiplied RGBA, rows from the top: PNG and the other formats SDL_image reads, or the
// engine's compressed texture (a name ending in `.ccz`). Safe on any thread. `error` says why when it fails.
std::optional<Image> loadImage(const std::string& path, std::string& error);

// Writes `image` as a PNG; `path` is replaced only once the whole file is written. False, with one error line,
// when it cannot be.
bool savePng(const Image& image, const std::string& path);

// Straight alpha to premultiplied, in place.
void premultiply(std::span<uint8_t> rgba);

// The compressed texture (`.pvr.ccz`): a 16-byte header, then one zlib stream of the pixels.
//   bytes 0-3    magic "OTEX"
//   bytes 4-7    format version, big-endian uint32: 1
//   bytes 8-11   width in pixels, big-endian uint32
//   bytes 12-15  height in pixels, big-endian uint32
//   bytes 16-    zlib stream of width * height * 4 bytes: straight-alpha RGBA, rows from the top
// Decoding premultiplies.
std::optional<Image> decodeCompressedTexture(std::span<const uint8_t> file, std::string& error);
// Encodes straight-alpha RGBA.
std::vector<uint8_t> encodeCompressedTexture(const Image& image);

}  // namespace ondavel
