#pragma once

#include "app/models/model_base.h"

namespace ondavel {

// The login wheel's model: it keeps nothing, and opens the wheel with a granted roll.
class DiskModel : public ModelBase {
public:
    // Declared for the wheel's listeners; nothing tells it.
    static constexpr ModelEvent<> EVENT_ROLL{"EVENT_ROLL"};

    // Opens the wheel, which spins to `rollIndex` when the player touches it.
    void rollSuc(int rollIndex);
};

}  // namespace ondavel
