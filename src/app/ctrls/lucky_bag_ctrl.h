#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/lucky_bag/lucky_bag_model.h"

namespace ondavel {

// The lucky bags on the server: from the login on it hears the wins announced to all and the role's bag count.
class LuckyBagCtrl : public Ctrl<LuckyBagModel> {
public:
    static constexpr std::string_view KEY = "lucky_bag";

    // Listens to the bags' pushes on the current session.
    LuckyBagCtrl();

    // The bags owned and the latest wins: at login and at each opening of the bag window.
    void getInfo();
    // The role's own prizes, for the records window; a refusal shows its tip.
    void getGoodsRecords();
};

}  // namespace ondavel
