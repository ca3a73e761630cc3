#pragma once

namespace ondavel {

class GalleryStage;

// The service card with the service's contact and text, answered without a server.
void superVipSample(GalleryStage& stage);
// The member form filled from a saved contact.
void superVipConcatSample(GalleryStage& stage);

}  // namespace ondavel
