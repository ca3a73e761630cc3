/*
 * Writes a bitmap as a magic and three big-endian words, followed by the straight-alpha pixels in
 * one zlib stream.
 */
#include "assetc/texture_file.h"

#include <zlib.h>

#include "engine/core/error.h"

namespace ondavel::assetc {
namespace {

constexpr uint8_t kMagic[4] = {'O', 'T', 'E', 'X'};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 16;
constexpr int kCompressionLevel = 9;

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    // High byte first whatever the machine's order: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

std::vector<uint8_t> encodeTextureFile(const Bitmap& premultiplied) {
    std::vector<uint8_t> pixels = unpremultiplied(premultiplied);
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    putU32(out, kVersion);
    putU32(out, static_cast<uint32_t>(premultiplied.width));
    putU32(out, static_cast<uint32_t>(premultiplied.height));

    uLongf size = compressBound(static_cast<uLong>(pixels.size()));
    // Makes room for zlib's worst case; compress2 then lowers `size` to the bytes written, and the
    // second resize cuts the rest.
    out.resize(kHeaderSize + size);
    int status =
        compress2(out.data() + kHeaderSize, &size, pixels.data(), static_cast<uLong>(pixels.size()), kCompressionLevel);
    require(status == Z_OK, "encodeTextureFile: zlib failed");
    out.resize(kHeaderSize + size);
    return out;
}

}  // namespace ondavel::assetc
