#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A kind of goods (the goods table): what it is called and drawn with, and which field of the role holds its balance.
struct Material {
    static constexpr std::string_view TABLE = "material";
    // The goods that code names.
    static constexpr int GOLD = 1;
    static constexpr int TREASURE = 2;
    static constexpr int BAG = 3;

    int id = 0;
    std::string attrName;
    std::string name;
    std::string desc;
    // Image names under "icon/", without ".png": small and large.
    std::string icon;
    std::string iconBig;

    static Material parse(const RowReader& row);
};

}  // namespace ondavel
