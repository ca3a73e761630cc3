/*
 * Sends the wishing well's requests and turns each successful protobuf reply into the model's own
 * types. A refusal shows its error and returns before the model is touched.
 */
#include "app/ctrls/wishwell_ctrl.h"

#include "app/messages/m_wish_pool.h"
#include "proto/wish_pool.pb.h"

namespace ondavel {

void WishwellCtrl::getInfo() {
    request(M_WishPool::getInfo, [this](const RequestResult<wish_pool::WishwellInfo>& result) {
        // This check must come first: the reply's data is dereferenced only after the result is
        // known to be good.
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const wish_pool::WishwellInfo& reply = *result.data;
        WishwellInfo info{.leftAwardNum = reply.left_award_num()};
        // When the server leaves the field out, the struct keeps its own initial value instead of
        // taking protobuf's default.
        if (reply.has_max_award_num()) info.maxAwardNum = reply.max_award_num();
        for (const wish_pool::DisplayInfo& each : reply.display_info())
            info.displayInfo.push_back({.id = each.id(), .num = each.num()});
        getModel().setInfo(std::move(info));
    });
}

void WishwellCtrl::getGoodsRecords() {
    request(M_WishPool::getGoodsRecords, [this](const RequestResult<wish_pool::GoodsRecords>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        std::vector<GoodsRecord> records;
        for (const wish_pool::GoodsRecord& record : result.data->records())
            records.push_back({.goodsName = record.goods_name(), .time = record.time(), .status = record.status()});
        getModel().setGoodsRecords(std::move(records));
    });
}

void WishwellCtrl::makeWish(int times) {
    request(M_WishPool::makeWish, times, [this](const RequestResult<wish_pool::WishResult>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // Only the result of the draw is handed over; the counts from getInfo are not asked for
        // again here.
        getModel().wishSuc(std::vector<int>(result.data->data().begin(), result.data->data().end()));
    });
}

}  // namespace ondavel
