#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A cannon type of the fishing room (the `gun` table): its name, the gold a shot costs and how fast it fires.
struct Gun {
    static constexpr std::string_view TABLE = "gun";

    // The `type` column: the cannon type of `RoleInfo::gun` and of a seat.
    int id = 0;
    std::string name;
    // Gold per shot and cannon level.
    int cost = 0;
    int minLevel = 0;
    int maxLevel = 0;
    // Milliseconds between shots.
    int fireInterval = 0;
    // The catch-rate bonus, which only the server reads.
    int cp = 0;
    // "frozen", "violent", or empty for none.
    std::string skill;

    static Gun parse(const RowReader& row);
};

}  // namespace ondavel
