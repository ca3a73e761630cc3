#pragma once

#include <string>
#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A cell of the sign-in draw's board (the `sign_disk` table): its id is both the prize the server draws and the cell.
struct SignDiskConfig {
    static constexpr std::string_view TABLE = "sign_disk";

    int id = 0;
    // Under "icon/", without ".png".
    std::string icon;
    std::string name;
    // What the server pays for the cell.
    GoodsAward award;

    static SignDiskConfig parse(const RowReader& row);
};

}  // namespace ondavel
