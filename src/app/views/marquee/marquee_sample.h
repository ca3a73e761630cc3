#pragma once

namespace ondavel {

class GalleryStage;

// The banner in the gallery: a short welcome as the server's waiting message, and a long special announcement as a
// further picture.
void marqueeSample(GalleryStage& stage);

}  // namespace ondavel
