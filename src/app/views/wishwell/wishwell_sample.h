#pragma once

#include "app/views/view_name.h"

namespace ondavel {

class GalleryStage;

// The gallery's well: a pool part drawn, with the activity's dates and the player's cards.
NoParams wishwellSample(GalleryStage& stage);
// The gallery's own-prize window of the well, with prizes in both states.
NoParams myWishwellSample(GalleryStage& stage);

}  // namespace ondavel
