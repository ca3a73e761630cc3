#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A real prize that a prize fish carries (the `prize` table).
struct Prize {
    static constexpr std::string_view TABLE = "prize";

    int id = 0;
    // Shown in the boss-kill records.
    std::string name;
    // The pictures under "icon/": drawn on the prize fish, and in the catcher's award popup.
    std::string icon;
    std::string iconBig;
    int64_t worth = 0;
    // The value in treasure cards.
    int card = 0;
    // The prize number that the award lists of the activities share (server).
    int prizeId = 0;

    static Prize parse(const RowReader& row);
};

}  // namespace ondavel
