#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

class RowReader;

// A cannon's look (the `gun_skin` table): its barrel, base, level buttons, muzzle flashes and net.
struct GunSkin {
    struct Offset {
        double x = 0;
        double y = 0;
    };

    static constexpr std::string_view TABLE = "gun_skin";

    // The `skinId` column.
    int id = 0;
    // The barrel, under "icon/".
    std::string gunRes;
    // The base: the frame "catch_fish_ui/<fortRes>.png".
    std::string fortRes;
    // The frames of the level buttons at the two bottom seats.
    std::string addRes;
    std::string reduceRes;
    // The base's scale; 1, 1 when the column's list is empty.
    double fortScaleX = 1;
    double fortScaleY = 1;
    // The barrel's shift; none when the column's list is empty.
    Offset gunOffset;
    // The animation row of the muzzle flash.
    int muzzleRes = 0;
    // One muzzle flash per entry, placed from the top centre of the barrel.
    std::vector<Offset> muzzleResOffset;
    // The animation row of the net of this look's bullets.
    int netRes = 0;

    static GunSkin parse(const RowReader& row);
};

}  // namespace ondavel
