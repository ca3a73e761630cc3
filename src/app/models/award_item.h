#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondavel {

// One award to show: goods of the goods table with an amount, or a picture with a caption, or both, when the picture
// and the caption win over the goods row's own.
struct AwardItem {
    std::optional<int> goodsId;
    int64_t amount = 0;
    // An image name under "icon/", without ".png".
    std::string icon;
    std::string name;
};

}  // namespace ondavel
