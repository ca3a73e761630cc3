/*
 * Shows the player's prize records in the shared popup: the request goes out once the listener is
 * in place, so even an answer given within the call reaches addRecords.
 */
#include "app/views/wishwell/my_wishwell_awards.h"

#include "app/app.h"
#include "app/ctrls/wishwell_ctrl.h"

namespace ondavel {

MyWishwellAwards::MyWishwellAwards(NoParams) : PrizeRecordsPopup("LUCKY_BAG_MY_AWARDS", DAY_MONTH_YEAR) {}

void MyWishwellAwards::onCreate() {
    PrizeRecordsPopup::onCreate();
    auto& ctrl = ctrls().get<WishwellCtrl>();
    addModelEvent(ctrl.getModel(), WishwellModel::EVENT_WISHWELL_GOODS_RECORDS,
                  [this](const std::vector<GoodsRecord>& records) { addRecords(records); });
    ctrl.getGoodsRecords();
}

}  // namespace ondavel
