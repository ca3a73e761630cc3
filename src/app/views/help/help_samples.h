#pragma once

#include "app/views/help/help_view_name.h"

namespace ondavel {

class GalleryStage;

// The help pages on their first page, with the last one as a further tab.
HelpViewParams helpSample(GalleryStage& stage);
// The how-to-play popup on its first tab, with the skills and the fish grid as further tabs.
void playGuideSample(GalleryStage& stage);

}  // namespace ondavel
