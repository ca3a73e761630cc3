#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondavel {

// A prize picture to fetch, and who asked: the grids give their item, the round lists none.
struct PrizeImageRef {
    std::optional<int64_t> itemId;
    std::string image;
    std::string md5;
    // Fetches redone after a mismatched digest; the download counts them.
    int retryTimes = 0;
};

}  // namespace ondavel
