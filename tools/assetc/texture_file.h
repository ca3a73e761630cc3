#pragma once

#include <cstdint>
#include <vector>

#include "assetc/bitmap.h"

namespace ondavel::assetc {

// Writes the engine's compressed texture (".pvr.ccz", read by its image loader):
//   bytes 0-3    magic "OTEX"
//   bytes 4-7    format version, big-endian uint32: 1
//   bytes 8-11   width in pixels, big-endian uint32
//   bytes 12-15  height in pixels, big-endian uint32
//   bytes 16-    one zlib stream of width * height * 4 bytes: straight-alpha RGBA, rows from the top
// The loader premultiplies again, as it does for PNG files.
std::vector<uint8_t> encodeTextureFile(const Bitmap& premultiplied);

}  // namespace ondavel::assetc
