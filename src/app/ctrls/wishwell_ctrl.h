#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/wishwell/wishwell_model.h"

namespace ondavel {

// The wishing well on the server, made at the well's first opening. It hears no push: the pool is asked for.
class WishwellCtrl : public Ctrl<WishwellModel> {
public:
    static constexpr std::string_view KEY = "wishwell";

    // The pool's counts.
    virtual void getInfo();
    // The role's own prizes, for the records window.
    virtual void getGoodsRecords();
    // Wishes `times` times; the server charges and draws. A refusal shows its tip and changes nothing.
    void makeWish(int times);
};

}  // namespace ondavel
