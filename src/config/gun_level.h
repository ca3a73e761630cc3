#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// One step of a cannon type's level ladder (the `gun_level` table, a list): the rows of one type, in list order,
// are the levels its plus and minus buttons step through.
struct GunLevel {
    static constexpr std::string_view TABLE = "gun_level";

    // The multiplier of a shot's stake.
    int level = 0;
    // The cannon type (`Gun::id`).
    int type = 0;
    // The row of `gun_skin` the cannon wears at this level.
    int skinId = 0;
    // The bullet's picture.
    std::string bulletRes;

    static GunLevel parse(const RowReader& row);
};

}  // namespace ondavel
