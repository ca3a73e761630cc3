#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/bless/bless_model.h"

namespace ondavel {

// The blessing board on the server, which keeps every prize's luck and settles each blessing: the cost, the
// consolation gold and the prizes reach the wallet by its balance pushes. Every refusal shows its tip.
class BlessCtrl : public Ctrl<BlessModel> {
public:
    static constexpr std::string_view KEY = "bless";

    // The luck of every prize.
    virtual void getInfo();
    // Blesses prize `id`; the answer is its new luck, 0 when the blessing won it.
    void bless(int id);
    // Claims prize `id`, whose luck is full.
    void getAward(int id);
    void getGoodsRecords();
};

}  // namespace ondavel
