#pragma once

#include "app/views/view_name.h"

namespace ondavel {

class GalleryStage;

// The day's ranking, full, the player unplaced; the week's as a further picture, the player second.
NoParams arenaRankSample(GalleryStage& stage);
// Prizes of both rankings, handed over and not.
NoParams arenaRankAwardSample(GalleryStage& stage);
// Matches of every room kind, some of them without a prize.
NoParams arenaRecordSample(GalleryStage& stage);

}  // namespace ondavel
