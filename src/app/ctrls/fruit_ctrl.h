#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/fruit/fruit_model.h"

namespace ondavel {

// The fruit slot machine on the server, which draws every roll and charges or pays it by the balance pushes.
class FruitCtrl : public Ctrl<FruitModel> {
public:
    static constexpr std::string_view KEY = "fruit";

    // The free rolls left; a refusal shows its tip and leaves the count as it was.
    virtual void getInfo();
    // Holds the role's balance pushes and asks for a roll. The window that spins the answer lets them go when the
    // reels stop or it closes; a refusal, or an answer without three known fruits, lets them go at once, shows the
    // tip and tells the window.
    virtual void roll();
};

}  // namespace ondavel
