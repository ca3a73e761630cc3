#pragma once

#include "app/views/arena_match/arena_result_params.h"
#include "app/views/catch_fish/catch_fish_ui_name.h"
#include "app/views/catch_fish/catch_fish_view_name.h"

namespace ondavel {

class GalleryStage;

// A treasure-card match of four halfway through: bullets spent, scores made, one player offline.
CatchFishUIParams arenaFishUISample(GalleryStage& stage);
CatchSceneParams arenaCatchSample(GalleryStage& stage);
ArenaResultParams arenaResultSample(GalleryStage& stage);

}  // namespace ondavel
