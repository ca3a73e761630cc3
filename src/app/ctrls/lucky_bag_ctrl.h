#pragma once

#include <string_view>
#include <vector>

#include "app/ctrls/ctrl_base.h"
#include "app/models/lucky_bag/lucky_bag_model.h"
#include "app/views/component/show_awards_params.h"

namespace ondavel {

// The lucky bags on the server: from the login on it hears the wins announced to all and the role's bag count.
class LuckyBagCtrl : public Ctrl<LuckyBagModel> {
public:
    static constexpr std::string_view KEY = "lucky_bag";

    // Listens to the bags' pushes on the current session.
    LuckyBagCtrl();

    // The bags owned and the latest wins: at login and at each opening of the bag window.
    virtual void getInfo();
    // The role's own prizes, for the records window; a refusal shows its tip.
    void getGoodsRecords();
    // Opens `num` bags; the server charges and draws, and the award popup shows its answer at once. A refusal shows
    // its tip and changes nothing.
    void open(int num);

    // The award popup of the prize rows `ids`: one cannon in the cannon popup under the row's text, one other prize
    // as its icon and amount, several as a list of icons and texts. Ids the table lacks are left out.
    static ShowAwardsParams awardsOf(const std::vector<int>& ids);
};

}  // namespace ondavel
