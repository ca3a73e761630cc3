#pragma once

#include "app/views/arena/arena_create_view_name.h"
#include "app/views/arena/arena_pwd_view_name.h"
#include "app/views/arena/arena_tip_panel_name.h"
#include "app/views/arena/arena_view_name.h"

namespace ondavel {

class GalleryStage;

// The lobby with seven rooms of every level, one locked, one begun, and the player waiting in a third with its
// marker and strip; a further picture shows the strip counting down.
ArenaViewParams arenaSample(GalleryStage& stage);
ArenaCreateViewParams arenaCreateSample(GalleryStage& stage);
// The prompt of a locked master room.
ArenaPwdViewParams arenaPwdSample(GalleryStage& stage);
// The fishing HUD with the banner waiting for players; further pictures show the countdown and a running match.
CatchFishUIParams arenaTipSample(GalleryStage& stage);

}  // namespace ondavel
