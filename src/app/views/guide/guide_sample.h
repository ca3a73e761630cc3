#pragma once

#include "app/views/guide/guide_view_name.h"

namespace ondavel {

class GalleryStage;

// The guide in the gallery over the sample heads-up layer, at its step that points at the own plus button.
GuideViewParams guideSample(GalleryStage& stage);

}  // namespace ondavel
