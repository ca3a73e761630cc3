#pragma once

namespace ondavel {

class GalleryStage;

// The update screen as it checks, half-way through a download, and with a failure box over it. Its controller
// does not ask any server here.
void updateSample(GalleryStage& stage);

}  // namespace ondavel
