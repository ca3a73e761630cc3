#pragma once

#include "app/views/box/box_view_name.h"
#include "app/views/fruit/fruit_view_name.h"

namespace ondavel {

class GalleryStage;

// The fruit machine with two free rolls and its payout list open; the list folded up as a further picture.
FruitViewParams fruitSample(GalleryStage& stage);
// The treasure boxes below the recharge threshold, the silver one used up; without limit as a further picture.
BoxViewParams boxSample(GalleryStage& stage);

}  // namespace ondavel
