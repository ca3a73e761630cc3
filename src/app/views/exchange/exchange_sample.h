#pragma once

namespace ondavel {

class GalleryStage;

// The exchange shop with its prize cards, answered without a server, their pictures in the cache.
void exchangeSample(GalleryStage& stage);
// The contact popup filled from a saved contact, then with the province list open.
void exchangeContactSample(GalleryStage& stage);
// The player's exchanges.
void exchangeRecordsSample(GalleryStage& stage);

}  // namespace ondavel
