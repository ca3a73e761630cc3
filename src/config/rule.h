#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A line of the how-to-play window (the `rule` table): an entry of the special or skill list, or a cell of the fish
// grid.
struct Rule {
    static constexpr std::string_view TABLE = "rule";
    static constexpr int SPECIAL = 1;
    static constexpr int SKILL = 2;
    static constexpr int RATE = 3;

    int id = 0;
    // The heading of a list entry; empty in the grid.
    std::string name;
    // SPECIAL, SKILL or RATE.
    int type = SPECIAL;
    // An image path without its ".png".
    std::string icon;
    // A list entry's description, or a grid cell's caption.
    std::string content;
    // The feature switch that hides a list entry while it is set; empty: always shown.
    std::string funcName;
    // How a grid cell draws its fish.
    double scale = 1;
    double rotate = 0;

    static Rule parse(const RowReader& row);
};

}  // namespace ondavel
