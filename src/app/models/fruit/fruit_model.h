#pragma once

#include "app/models/fruit/fruit_roll.h"
#include "app/models/model_base.h"

namespace ondavel {

// The fruit slot machine: the free rolls left, and each roll's answer for the window to spin to.
class FruitModel : public ModelBase {
public:
    // The free-roll count is new.
    static constexpr ModelEvent<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    static constexpr ModelEvent<FruitRoll> EVENT_ROLL{"EVENT_ROLL"};
    // A roll was refused or came back unusable: the machine takes touches again.
    static constexpr ModelEvent<> EVENT_ROLL_FAILED{"EVENT_ROLL_FAILED"};

    void setInfo(int count);
    // 0 until the server has answered.
    int getFreeTimes() const { return _freeTimes; }
    // Takes a granted roll; while free rolls are left it was one of them.
    void rollSuc(const FruitRoll& roll);
    void rollFailed();

private:
    int _freeTimes = 0;
};

}  // namespace ondavel
