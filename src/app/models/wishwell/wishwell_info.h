#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// The wishing well's pool as the server last told it.
struct WishwellInfo {
    // The pool's size when the server names none.
    static constexpr int32_t DEFAULT_MAX_AWARD_NUM = 100'000;

    // What is left of one featured cell (`id`, a row of wish_well_config).
    struct Display {
        int32_t id = 0;
        int32_t num = 0;
    };

    int32_t leftAwardNum = 0;
    int32_t maxAwardNum = DEFAULT_MAX_AWARD_NUM;
    std::vector<Display> displayInfo;
};

}  // namespace ondavel
