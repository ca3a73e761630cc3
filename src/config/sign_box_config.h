#pragma once

#include <string>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A box that a count of signed days opens: the columns that the sign-in draw's and the weekly sign-in's box tables
// share.
struct SignBoxConfig {
    // The count of signed days that earns the box.
    int day = 0;
    // Sprite names under "day_sign/", without ".png": the open and the closed box.
    std::string boxOpen;
    std::string boxClose;
    std::string name;
    // Under "icon/", without ".png": the award's picture.
    std::string awardIcon;
    GoodsAward award;

    static SignBoxConfig parse(const RowReader& row);
};

}  // namespace ondavel
