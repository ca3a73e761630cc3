#include "app/utils/secure_draw.h"

#include <cstdint>

#include "engine/core/crypto.h"
#include "engine/core/error.h"

namespace ondavel::secureDraw {
namespace {

// A number below `bound`, every one equally likely: draws that would favour the low numbers are thrown back.
uint32_t below(uint32_t bound) {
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
    require(low <= high, "secureDraw::between takes a range whose low end does not exceed its high end");
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(below(span)));
}

}  // namespace ondavel::secureDraw
