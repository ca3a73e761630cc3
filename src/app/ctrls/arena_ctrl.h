#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/arena/arena_model.h"

namespace ondavel {

// The arena matches of the player. Lives for the whole login, across room changes.
class ArenaCtrl : public Ctrl<ArenaModel> {
public:
    static constexpr std::string_view KEY = "arena";

    // Asks whether the player is in a running match; nothing enters it by itself.
    void getDoingArena();
};

}  // namespace ondavel
