#pragma once

#include "app/views/shop/gun_time_out_view_name.h"
#include "app/views/shop/gun_unlock_view_name.h"
#include "app/views/shop/shop_view_name.h"

namespace ondavel {

class GalleryStage;

// The gallery's shop windows over a player without a server: the shop's requests are answered as the server would
// (the first pack bought, five days of month card), the time-out popup is about the frozen cannon, and the ladder
// stands at a recharge of 60.
ShopViewParams shopSample(GalleryStage& stage);
GunTimeOutViewParams gunTimeOutSample(GalleryStage& stage);
NoParams gunUnlockSample(GalleryStage& stage);

}  // namespace ondavel
