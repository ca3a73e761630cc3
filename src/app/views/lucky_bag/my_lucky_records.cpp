/*
 * Fills the shared prize popup with the player's lucky-bag prizes: the rows arrive through a model
 * event, so the listener is registered before the request goes out.
 */
#include "app/views/lucky_bag/my_lucky_records.h"

#include "app/app.h"
#include "app/ctrls/lucky_bag_ctrl.h"

namespace ondavel {

MyLuckyRecords::MyLuckyRecords(NoParams) : PrizeRecordsPopup("LUCKY_BAG_MY_AWARDS", YEAR_MONTH_DAY) {}

void MyLuckyRecords::onCreate() {
    PrizeRecordsPopup::onCreate();
    auto& ctrl = ctrls().get<LuckyBagCtrl>();
    addModelEvent(ctrl.getModel(), LuckyBagModel::EVENT_LUCKY_BAG_GOODS_RECORDS,
                  [this](const std::vector<GoodsRecord>& records) { addRecords(records); });
    ctrl.getGoodsRecords();
}

}  // namespace ondavel
