#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondavel {

// One reward: a goods row with an amount, or an icon with a name, or both; the icon and the name win over the row's.
struct AwardItem {
    std::optional<int> goodsId;
    std::optional<int64_t> amount;
    // An icon file name under "icon/", without ".png".
    std::string icon;
    std::string name;
};

}  // namespace ondavel
