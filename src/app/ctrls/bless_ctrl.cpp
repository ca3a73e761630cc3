/*
 * Sends the blessing requests and turns their answers into changes of the BlessModel; a refusal
 * shows its error tip and leaves the model as it was. getInfo replaces the luck of the whole board
 * at once, while bless and getAward update the one prize they were asked for. Their callbacks
 * capture its id, because those answers don't carry it.
 */
#include "app/ctrls/bless_ctrl.h"

#include "app/messages/m_bless.h"
#include "engine/core/log.h"
#include "proto/bless.pb.h"

namespace ondavel {

void BlessCtrl::getInfo() {
    request(M_Bless::getInfo, [this](const RequestResult<bless::BlessInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        std::map<int, int32_t> luck;
        for (const bless::BlessLuckInfo& info : result.data->infos()) {
            // An unset protobuf field reads as its default, so without this test a half-filled
            // entry would pass for a real prize or a real luck.
            if (!info.has_id() || !info.has_luck_value()) {
                logWarning("bless.getInfo named a prize without its id or luck: skipped");
                continue;
            }
            // If an id comes twice, the later entry wins.
            luck[info.id()] = info.luck_value();
        }
        getModel().setInfo(std::move(luck));
    });
}

void BlessCtrl::bless(int id) {
    request(M_Bless::bless, id, [this, id](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        if (!result.data) {
            // No luck is not the 0 of a win: the server's own record tells what the prize holds now.
            logWarning("bless.bless of prize {} answered without its luck", id);
            return getInfo();
        }
        // isBless tells this update from the one in getAward, since a luck of 0 can come from
        // both.
        getModel().updateInfo({.luckValue = *result.data, .id = id, .isBless = true});
    });
}

void BlessCtrl::getAward(int id) {
    request(M_Bless::getAward, id, [this, id](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // The answer has no body, so the luck after a claim is set to 0 here without asking the
        // server again.
        getModel().updateInfo({.luckValue = 0, .id = id, .isBless = false});
    });
}

void BlessCtrl::getGoodsRecords() {
    request(M_Bless::getGoodsRecords, [this](const RequestResult<bless::GoodsRecords>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        std::vector<GoodsRecord> records;
        for (const bless::GoodsRecord& record : result.data->records())
            records.push_back({.goodsName = record.goods_name(), .time = record.time(), .status = record.status()});
        getModel().setBlessAwards(std::move(records));
    });
}

}  // namespace ondavel
