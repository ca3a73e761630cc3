#pragma once

#include <cstdint>

namespace ondavel {

// A player's balance moved by `add` (negative for a loss), as the server told it.
struct GoldChange {
    int32_t roleId = 0;
    int64_t add = 0;
};

}  // namespace ondavel
