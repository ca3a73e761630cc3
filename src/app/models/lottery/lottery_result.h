#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace ondavel {

// A hunt the server answered: the cells drawn (1 to 14, one per hunt, in the order drawn), the pool's total after
// them, and what the board calls once it has shown them, which lists the role's new wins.
struct LotteryResult {
    std::vector<int> awards;
    int64_t totalAward = 0;
    std::function<void()> done;
};

}  // namespace ondavel
