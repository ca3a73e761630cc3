#pragma once

#include "app/views/view_name.h"

namespace ondavel {

class GalleryStage;

// The crazy box's board face up at the start of a cycle, partly open, and with its twelve chances earned and used
// but one.
NoParams crazyBoxSample(GalleryStage& stage);
// The first cycle's prize list.
NoParams crazyBoxRewardSample(GalleryStage& stage);

}  // namespace ondavel
