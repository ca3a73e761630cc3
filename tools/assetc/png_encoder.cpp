/*
 * Turns a block of RGBA pixels into the bytes of a PNG file. Each row is filtered against the raw
 * row above it, the filtered rows are joined into one buffer, and zlib compresses that buffer as a
 * whole. The result goes into a single IDAT chunk between IHDR and IEND.
 */
#include "assetc/png_encoder.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include <zlib.h>

#include "engine/core/error.h"

namespace ondavel::assetc {
namespace {

constexpr int kCompressionLevel = 9;
constexpr int kBytesPerPixel = 4;

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data) {
    // The length counts the data alone, while the checksum also covers the type; `start` marks
    // where the checksum begins.
    putU32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    putU32(out, static_cast<uint32_t>(crc));
}

uint8_t paeth(int a, int b, int c) {
    // Picks whichever of left, up and upper left lies nearest to a + b - c. With 10, 20 and 15 the
    // estimate is 15, so c wins. Ties must go to a, then to b, because decoders resolve them in
    // that order.
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Filters one row with each of the five filters and keeps the one whose bytes, read as signed, sum smallest:
// the usual heuristic, and deterministic.
void filterRow(const uint8_t* row, const uint8_t* above, size_t length, std::vector<uint8_t>& out) {
    std::array<std::vector<uint8_t>, 5> candidates;
    for (auto& candidate : candidates) candidate.resize(length);
    for (size_t i = 0; i < length; ++i) {
        // The same channel of the previous pixel, four bytes back. Neighbours outside the picture
        // count as 0, as they do for the decoder.
        int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
        int up = above ? above[i] : 0;
        int upLeft = above && i >= kBytesPerPixel ? above[i - kBytesPerPixel] : 0;
        candidates[0][i] = row[i];
        candidates[1][i] = static_cast<uint8_t>(row[i] - left);
        candidates[2][i] = static_cast<uint8_t>(row[i] - up);
        candidates[3][i] = static_cast<uint8_t>(row[i] - (left + up) / 2);
        candidates[4][i] = static_cast<uint8_t>(row[i] - paeth(left, up, upLeft));
    }
    size_t best = 0;
    uint64_t bestCost = UINT64_MAX;
    for (size_t f = 0; f < candidates.size(); ++f) {
        uint64_t cost = 0;
        // Read as signed, 255 costs 1 and 128 costs 128, so a small step down is as cheap as a
        // small step up.
        for (uint8_t byte : candidates[f]) cost += static_cast<uint64_t>(std::abs(static_cast<int8_t>(byte)));
        // Strictly less, so on a tie the lower-numbered filter stays.
        if (cost < bestCost) {
            bestCost = cost;
            best = f;
        }
    }
    // The decoder needs the filter's number ahead of the row, so each row takes stride + 1 bytes.
    out.push_back(static_cast<uint8_t>(best));
    out.insert(out.end(), candidates[best].begin(), candidates[best].end());
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, std::span<const uint8_t> rgba) {
    const size_t stride = static_cast<size_t>(width) * kBytesPerPixel;
    require(width > 0 && height > 0 && rgba.size() == stride * height, "encodePng: size and pixels disagree");

    std::vector<uint8_t> filtered;
    filtered.reserve((stride + 1) * height);
    for (int y = 0; y < height; ++y)
        filterRow(rgba.data() + stride * y, y > 0 ? rgba.data() + stride * (y - 1) : nullptr, stride, filtered);

    uLongf compressedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> compressed(compressedSize);
    // `compressedSize` goes in as the buffer's capacity and comes back as the bytes used, hence
    // the resize below.
    int status = compress2(compressed.data(), &compressedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                           kCompressionLevel);
    require(status == Z_OK, "encodePng: zlib failed");
    compressed.resize(compressedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    putU32(header, static_cast<uint32_t>(width));
    putU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, not interlaced
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", compressed);
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace ondavel::assetc
