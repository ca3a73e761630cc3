#pragma once

#include "app/views/lottery/lottery_rank_view_name.h"
#include "app/views/lottery/lottery_view_name.h"

namespace ondavel {

class GalleryStage;

// A treasure-hunt board in the middle of its week: a pool, wins of other players (one with a name full of tags) and
// of the player's own, and treasure cards to hunt with; the own list as a further picture.
LotteryViewParams lotterySample(GalleryStage& stage);
// The ranking of twelve hunters, the player fourth among them.
LotteryRankViewParams lotteryRankSample(GalleryStage& stage);

}  // namespace ondavel
