#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// One fruit of the slot machine (the `fruit` table), keyed by its id 1 to 6.
struct FruitConfig {
    static constexpr std::string_view TABLE = "fruit";

    int id = 0;
    // The server's draw weight; the client never reads it.
    int weight = 0;
    // Treasure cards paid for three of this fruit.
    int award = 0;
    // An atlas frame without ".png".
    std::string icon;
    // Place in the payout list, from 1 at the top.
    int rank = 0;

    static FruitConfig parse(const RowReader& row);
};

}  // namespace ondavel
