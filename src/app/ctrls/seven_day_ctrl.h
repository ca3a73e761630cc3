#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/seven_day/seven_day_model.h"

namespace ondavel {

// The seven-day awards on the server. A refusal shows its error tip and changes nothing.
class SevenDayCtrl : public Ctrl<SevenDayModel> {
public:
    static constexpr std::string_view KEY = "seven_day";

    // Fetches the days reached into the model.
    virtual void getInfo();
    // Claims `day`'s login award or recharge award.
    void getLoginAward(int day);
    void getChargeAward(int day);
};

}  // namespace ondavel
