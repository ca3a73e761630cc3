#pragma once

#include "app/views/activity/coupon_prize_view_name.h"
#include "app/views/component/prize_records_popup.h"

namespace ondavel {

// The player's own coupon prizes.
class CouponPrizeView : public PrizeRecordsPopup {
public:
    explicit CouponPrizeView(NoParams = {});
    void onCreate() override;
};

}  // namespace ondavel
