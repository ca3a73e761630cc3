/*
 * Fills the shared prize records popup with the player's blessing prizes: it subscribes to the
 * bless model first, then requests the records, which arrive through addRecords().
 */
#include "app/views/bless/bless_awards.h"

#include "app/app.h"
#include "app/ctrls/bless_ctrl.h"

namespace ondavel {

BlessAwards::BlessAwards(NoParams) : PrizeRecordsPopup("BLESS_MY_AWARD", DAY_MONTH_YEAR, UI_FILE) {}

void BlessAwards::onCreate() {
    PrizeRecordsPopup::onCreate();
    auto& ctrl = ctrls().get<BlessCtrl>();
    addModelEvent(ctrl.getModel(), BlessModel::EVENT_BLESS_GOODS_RECORDS,
                  [this](const std::vector<GoodsRecord>& records) { addRecords(records); });
    ctrl.getGoodsRecords();
}

}  // namespace ondavel
