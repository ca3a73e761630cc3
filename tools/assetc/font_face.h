#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ondavel::assetc {

// Takes face `index` out of a font collection (.ttc) as a font file of its own, which any loader opens without a
// face index. Tables are copied as they are and laid out again, 4-byte aligned, in tag order; the file's checksum
// adjustment is recomputed. A plain font file counts as a collection of one.
std::vector<uint8_t> extractFace(const std::filesystem::path& collection, unsigned index);

}  // namespace ondavel::assetc
