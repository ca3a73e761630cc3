#pragma once

namespace ondavel {

class GalleryStage;

// Gives the login model the customer-service text that the gallery shows.
void customerSample(GalleryStage& stage);

}  // namespace ondavel
