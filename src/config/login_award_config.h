#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A day of the seven-day event (the `login_award_config` table, one row a day): its login award, and the award for
// recharging the day's amount on that day.
struct LoginAwardConfig {
    static constexpr std::string_view TABLE = "login_award_config";

    // The day, from 1.
    int id = 0;
    // The day button's text.
    std::string day;
    std::string loginAwardName;
    // Under "icon/", without ".png".
    std::string loginAwardIcon;
    GoodsAward loginAward;
    // What to recharge that day, in the unit of the role's recharge total.
    int64_t recharge = 0;
    std::string rechargeAwardName;
    std::string rechargeAwardIcon;
    GoodsAward rechargeAward;

    static LoginAwardConfig parse(const RowReader& row);
};

}  // namespace ondavel
