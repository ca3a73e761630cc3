#pragma once

#include "app/views/seven_day/seven_day_view_name.h"

namespace ondavel {

class GalleryStage;

// The third day: the first two settled (one recharge award claimed, one expired), today's login award to claim and
// part of today's amount recharged; the first day's awards as a further picture.
NoParams sevenDaySample(GalleryStage& stage);

}  // namespace ondavel
