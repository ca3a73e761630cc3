#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assetc/bitmap.h"

namespace ondavel::assetc {

// The packed texture file (".pvr.ccz"): premultiplied RGBA, ready to upload as it is, zlib-compressed.
//
//   offset  size  field (big-endian)
//   0       4     magic "ODTX"
//   4       2     version, 1
//   6       2     flags: bit 0 set = premultiplied alpha
//   8       4     width in pixels
//   12      4     height in pixels
//   16      4     uncompressed size (width * height * 4)
//   20      ...   one zlib stream of the RGBA rows, from the top
std::vector<uint8_t> encodeTextureFile(const Bitmap& premultiplied);

// Reads a file written by encodeTextureFile; an empty bitmap (0 x 0) when it is not one.
Bitmap decodeTextureFile(std::span<const uint8_t> bytes);

}  // namespace ondavel::assetc
