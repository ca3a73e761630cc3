#include "assetc/texture_file.h"

#include <zlib.h>

#include "engine/core/error.h"

namespace ondavel::assetc {
namespace {

constexpr uint8_t kMagic[4] = {'O', 'D', 'T', 'X'};
constexpr uint16_t kVersion = 1;
constexpr uint16_t kPremultiplied = 1;
constexpr size_t kHeaderSize = 20;
constexpr int kCompressionLevel = 9;

void putU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t getU32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

}  // namespace

std::vector<uint8_t> encodeTextureFile(const Bitmap& premultiplied) {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    putU16(out, kVersion);
    putU16(out, kPremultiplied);
    putU32(out, static_cast<uint32_t>(premultiplied.width));
    putU32(out, static_cast<uint32_t>(premultiplied.height));
    putU32(out, static_cast<uint32_t>(premultiplied.rgba.size()));

    uLongf size = compressBound(static_cast<uLong>(premultiplied.rgba.size()));
    out.resize(kHeaderSize + size);
    int status = compress2(out.data() + kHeaderSize, &size, premultiplied.rgba.data(),
                           static_cast<uLong>(premultiplied.rgba.size()), kCompressionLevel);
    require(status == Z_OK, "encodeTextureFile: zlib failed");
    out.resize(kHeaderSize + size);
    return out;
}

Bitmap decodeTextureFile(std::span<const uint8_t> bytes) {
    if (bytes.size() < kHeaderSize || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) return {};
    uint32_t width = getU32(bytes, 8), height = getU32(bytes, 12), size = getU32(bytes, 16);
    if (uint64_t{width} * height * 4 != size || size > (1U << 28)) return {};
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    uLongf unpacked = size;
    int status = uncompress(bitmap.rgba.data(), &unpacked, bytes.data() + kHeaderSize,
                            static_cast<uLong>(bytes.size() - kHeaderSize));
    if (status != Z_OK || unpacked != size) return {};
    return bitmap;
}

}  // namespace ondavel::assetc
