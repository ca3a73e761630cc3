#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ondavel::assetc {

// Encodes straight-alpha RGBA (rows from the top) as an 8-bit PNG. The same pixels give the same bytes every
// time: fixed filter choice, fixed compression settings and no time or text chunks.
std::vector<uint8_t> encodePng(int width, int height, std::span<const uint8_t> rgba);

}  // namespace ondavel::assetc
