#pragma once

#include <functional>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/disk/disk_model.h"

namespace ondavel {

// The login wheel: asks the server for the roll of this login, holding the role's balance pushes so that the prize
// shows on the counters only when the wheel stops.
class DiskCtrl : public Ctrl<DiskModel> {
public:
    static constexpr std::string_view KEY = "disk";

    // A granted roll opens the wheel (which releases the pushes when it stops). A refused one, also when no roll is
    // due, releases them and runs `refused`, without a tip.
    void roll(std::function<void()> refused = {});
};

}  // namespace ondavel
