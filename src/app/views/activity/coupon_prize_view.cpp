/*
 * Fills the shared records popup with coupon prizes, passing the model's answer to addRecords.
 */
#include "app/views/activity/coupon_prize_view.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"

namespace ondavel {

CouponPrizeView::CouponPrizeView(NoParams) : PrizeRecordsPopup("LUCKY_BAG_MY_AWARDS", DAY_MONTH_YEAR) {}

void CouponPrizeView::onCreate() {
    PrizeRecordsPopup::onCreate();
    auto& ctrl = ctrls().get<ActivityCtrl>();
    // Listening starts before the request, so that its answer cannot be missed.
    addModelEvent(ctrl.getModel(), ActivityModel::EVENT_GET_COUPON_PRIZE,
                  [this](const std::vector<GoodsRecord>& records) { addRecords(records); });
    ctrl.getCouponPrizes();
}

}  // namespace ondavel
