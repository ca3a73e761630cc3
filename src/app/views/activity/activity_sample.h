#pragma once

#include "app/views/activity/activity_view_name.h"

namespace ondavel {

class GalleryStage;

// The activity centre on its first tab with a daily task to claim, so that its dot and the welfare dot are lit, and
// the other tabs as further tabs.
ActivityViewParams activitySample(GalleryStage& stage);

}  // namespace ondavel
