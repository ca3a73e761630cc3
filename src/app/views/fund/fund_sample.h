#pragma once

#include "app/views/view_name.h"

namespace ondavel {

class GalleryStage;

// The treasure hunt with the local server's prizes and rounds, and the player's own rounds answered without a role.
NoParams fundSample(GalleryStage& stage);

}  // namespace ondavel
