#pragma once

#include "app/views/view_name.h"

namespace ondavel {

class GalleryStage;

// The gallery's records window: the headers alone, then a tab with a few prizes in both states.
NoParams luckyBagRecordSample(GalleryStage& stage);

}  // namespace ondavel
