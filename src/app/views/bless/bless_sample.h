#pragma once

#include "app/views/bless/blessing_view_name.h"
#include "app/views/view_name.h"

namespace ondavel {

class GalleryStage;

// The gallery's board with luck on several prizes, then a full prize to claim and one a third full.
BlessingViewParams blessingSample(GalleryStage& stage);
// The gallery's own-prize popup: a few prizes in both states.
NoParams blessAwardsSample(GalleryStage& stage);

}  // namespace ondavel
