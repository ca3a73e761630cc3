#pragma once

#include "app/views/catch_fish/catch_fish_ui_name.h"

namespace ondavel {

class GalleryStage;

// The heads-up layer in the gallery over a sample room of four players, the own seat at the bottom left with the
// freeze cannon; and, as a further picture, the same room after the other three have left.
CatchFishUIParams catchFishUISample(GalleryStage& stage);

}  // namespace ondavel
