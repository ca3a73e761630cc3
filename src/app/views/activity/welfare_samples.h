#pragma once

#include "app/views/activity/activity_page_preview.h"
#include "app/views/back_gift/back_gift_view_name.h"

namespace ondavel {

class GalleryStage;

// The first-recharge offer with the settings' three awards.
void firstRechargeSample(GalleryStage& stage);
// The richest returning gift: two timed cannons and gold.
BackGiftViewParams backGiftSample(GalleryStage& stage);
// The share window.
void shareSample(GalleryStage& stage);
// Both recharge activities open: the daily one with two tiers claimed and one claimable, the cumulative one as a tab.
void rechargeActivitySample(GalleryStage& stage);
// The info pages, one a picture: the phone binding first, then each of the others.
ActivityPagePreviewParams activityPagesSample(GalleryStage& stage);
// The boss records of everyone, and the player's own as a tab.
void bossRecordSample(GalleryStage& stage);

}  // namespace ondavel
