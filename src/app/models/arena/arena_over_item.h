#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// One place of a finished match, as the result table shows it.
struct ArenaOverItem {
    int rank = 0;
    int64_t score = 0;
    // Literal text: never markup.
    std::string nickname;
    int64_t point = 0;
    // 0 or less: no award. The award is `award` of the goods `goodsId`.
    int64_t award = 0;
    int goodsId = 0;
};

}  // namespace ondavel
