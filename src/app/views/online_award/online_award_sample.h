#pragma once

#include "app/views/online_award/online_award_view_name.h"

namespace ondavel {

class GalleryStage;

// Two minutes and ten seconds online with the first step claimed: a stamp, a claim and three countdowns.
NoParams onlineAwardSample(GalleryStage& stage);

}  // namespace ondavel
