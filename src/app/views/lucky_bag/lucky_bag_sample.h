#pragma once

#include "app/views/lucky_bag/lucky_bag_view_name.h"

namespace ondavel {

class GalleryStage;

// A bag window in the middle of its week with three bags: wins of other players (one with a name full of tags) and
// of the player's own, and the own list as a further picture; then none left, both prices showing.
LuckyBagViewParams luckyBagSample(GalleryStage& stage);

}  // namespace ondavel
