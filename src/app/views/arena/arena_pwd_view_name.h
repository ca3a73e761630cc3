#pragma once

#include "app/models/arena/arena_room.h"
#include "app/views/view_name.h"

namespace ondavel {

struct ArenaPwdViewParams {
    // The locked room to join, as the list holds it.
    ArenaRoom room;
};

// The password of a locked arena room, asked before joining it.
inline constexpr ViewName<ArenaPwdViewParams> ARENA_PWD_VIEW{"ARENA_PWD_VIEW"};

}  // namespace ondavel
