#pragma once

#include <functional>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/catch_fish/catch_fish_model.h"

namespace ondavel {

// The fishing room of the player: one controller per room, dropped at every room change.
class CatchFishCtrl : public Ctrl<CatchFishModel> {
public:
    static constexpr std::string_view KEY = "catch_fish";

    // Asks the server for a room, under the request overlay. The room comes back as a room change of the game
    // flow, then `callback` runs; a refusal shows its error tip.
    void enterRoom(std::function<void()> callback = {});
};

}  // namespace ondavel
