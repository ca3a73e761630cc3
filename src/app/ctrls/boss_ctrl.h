#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/boss/boss_model.h"

namespace ondavel {

// The boss kills: the push of a kill in the room, and the records of the game's kills and the player's prizes.
class BossCtrl : public Ctrl<BossModel> {
public:
    static constexpr std::string_view KEY = "boss";

    // Listens to the kill push on the current session.
    BossCtrl();

    // Ask under the request overlay; a refusal shows its tip and tells nothing. Virtual for the gallery's stand-in.
    virtual void getKillInfo();
    virtual void getMyKillInfo();
};

}  // namespace ondavel
