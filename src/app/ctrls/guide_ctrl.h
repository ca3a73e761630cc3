#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"

namespace ondavel {

// The newbie guide: what the rest of the client tells it, and whether a guide runs.
class GuideCtrl : public CtrlBase {
public:
    static constexpr std::string_view KEY = "guide";

    // A phone was bound: a player who holds a treasure card needs no guide any more in this login.
    void triggerBindPhone();
    // The heads-up layer's gold reached a new band: the guide to the level buttons starts at `step`. The steps come
    // with the guide itself; until then nothing starts.
    void triggerGunLevel(int step);
};

}  // namespace ondavel
