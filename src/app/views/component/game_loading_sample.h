#pragma once

namespace ondavel {

class GalleryStage;

// The loading screen as it opens, and as a further tab part of the way through the room's preload.
void gameLoadingSample(GalleryStage& stage);

}  // namespace ondavel
