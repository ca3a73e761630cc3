#pragma once

#include <string_view>

namespace ondavel {

class RowReader;

// How many coins a catch shows by the odds of its fish (the `gold_effect` table, a list): the first row whose
// section holds the odds counts.
struct GoldEffect {
    static constexpr std::string_view TABLE = "gold_effect";
    // Without a row for the odds.
    static constexpr int DEFAULT_NUM = 10;

    int num = 0;
    // The lowest and the highest odds of the row, both included.
    int low = 0;
    int high = 0;

    static GoldEffect parse(const RowReader& row);
};

}  // namespace ondavel
