#pragma once

#include "app/views/catch_fish/catch_fish_ui_name.h"

namespace ondavel {

class GalleryStage;

// The heads-up layer in the gallery over a sample room of four players, the own seat at the bottom left with the
// freeze cannon; further pictures show another player's card, the own options, and the room after the other three
// have left.
CatchFishUIParams catchFishUISample(GalleryStage& stage);

}  // namespace ondavel
