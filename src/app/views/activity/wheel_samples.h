#pragma once

#include "app/views/activity/activity_recharge_disk_name.h"
#include "app/views/activity/bowl_view_name.h"
#include "app/views/activity/coupon_prize_view_name.h"
#include "app/views/activity/coupon_view_name.h"
#include "app/views/activity/recharge_disk_view_name.h"
#include "config/activity_config.h"

namespace ondavel {

class GalleryStage;

// The recharge wheel before its record, with two rolls left and three sectors won (one the cannon), and with all
// twelve won.
RechargeDiskViewParams rechargeDiskSample(GalleryStage& stage);
// The recharge page of the activity centre with the same rolls.
ActivityConfig rechargePageSample(GalleryStage& stage);
// The coupons before their record, and with five cards opened, prizes to claim and one claimed.
CouponViewParams couponSample(GalleryStage& stage);
// Four coupon prizes of the player's own.
NoParams couponPrizeSample(GalleryStage& stage);
// The treasure bowl before its record, after three draws with one left, and before its last draw.
BowlViewParams bowlSample(GalleryStage& stage);

}  // namespace ondavel
