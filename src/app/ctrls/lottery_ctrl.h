#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/lottery/lottery_model.h"

namespace ondavel {

// The treasure-hunt board on the server. Made at the board's first opening, it hears the wins announced to all from
// then on, until the controllers are reset.
class LotteryCtrl : public Ctrl<LotteryModel> {
public:
    static constexpr std::string_view KEY = "lottery";

    // Listens to the announced wins on the current session.
    LotteryCtrl();

    // The pool's total and the latest wins.
    virtual void getInfo();
    virtual void getRank();
    void getGoodsRecords();
    // Hunts `num` times; the server charges and draws. A refusal shows its tip and changes nothing.
    void open(int num);
};

}  // namespace ondavel
