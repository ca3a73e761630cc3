#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// One treasure box (the `box` table), keyed by its id 1 to 3.
struct BoxConfig {
    static constexpr std::string_view TABLE = "box";

    int id = 0;
    std::string name;
    std::string desc;
    // An atlas frame without ".png".
    std::string icon;
    // Gold per opening.
    int64_t cost = 0;
    // The server draws the cards between these, both included; the client shows `desc` instead.
    int rewardMin = 0;
    int rewardMax = 0;
    // Place among the cards, from 1 on the left.
    int rank = 0;

    static BoxConfig parse(const RowReader& row);
};

}  // namespace ondavel
