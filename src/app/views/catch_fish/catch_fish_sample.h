#pragma once

#include "app/views/catch_fish/catch_fish_view_name.h"

namespace ondavel {

class GalleryStage;

// The fishing scene in the gallery: a room of its own, not connected, with the player at the bottom and a school of
// fish well into their paths.
CatchSceneParams catchFishSample(GalleryStage& stage);

}  // namespace ondavel
