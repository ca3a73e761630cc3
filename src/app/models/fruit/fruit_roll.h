#pragma once

#include <array>

namespace ondavel {

// The fruits the server drew for one roll, by id: the left, the middle and the right reel.
struct FruitRoll {
    std::array<int, 3> nums{};

    // Three of one fruit.
    bool isWin() const { return nums[0] == nums[1] && nums[1] == nums[2]; }
};

}  // namespace ondavel
