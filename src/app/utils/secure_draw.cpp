/*
 * Turns secure random bytes into evenly spread numbers. Both public draws rest on one helper that
 * builds a 32-bit number, rejects the uneven tail and takes the remainder.
 */
#include "app/utils/secure_draw.h"

#include <cstdint>

#include "engine/core/crypto.h"
#include "engine/core/error.h"

namespace ondavel::secureDraw {
namespace {

// A number below `bound`, every one equally likely: draws that would favour the low numbers are thrown back.
uint32_t below(uint32_t bound) {
    // The largest multiple of `bound` that UINT32_MAX reaches. For 62 it is 4294967292, so the top
    // four values are drawn again. `bound` must not be 0.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    while (true) {
        const Bytes bytes = secureRandomBytes(sizeof(uint32_t));
        uint32_t value = 0;
        for (uint8_t byte : bytes) value = value << 8U | byte;
        if (value < limit) return value % bound;
    }
}

}  // namespace

std::string alphanumeric(std::size_t length) {
    std::string drawn;
    drawn.reserve(length);
    for (std::size_t i = 0; i < length; ++i) drawn += ALPHANUMERIC[below(ALPHANUMERIC.size())];
    return drawn;
}

int between(int low, int high) {
    // Widened first, as high - low can overflow an int. From -5 to 5 the span is 11, and a draw of
    // 0 to 10 is added to -5.
    const int64_t span = static_cast<int64_t>(high) - low + 1;
    require(span >= 1 && span <= int64_t{UINT32_MAX},
            "secureDraw::between takes a range of 1 to 2^32 - 1 numbers whose low end does not exceed its high end");
    return static_cast<int>(low + static_cast<int64_t>(below(static_cast<uint32_t>(span))));
}

}  // namespace ondavel::secureDraw
