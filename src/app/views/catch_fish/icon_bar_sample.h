#pragma once

namespace ondavel {

class GalleryStage;

// Every activity open, the online award counting down and mail waiting: the bar with all it can show, then its menu
// open and its drawer out.
void iconBarSample(GalleryStage& stage);

}  // namespace ondavel
