/*
 * Carries the treasure hunt's requests to the server and its answers and win pushes into the
 * model. Each request method passes a message and a callback; the callback either shows the error
 * tip and leaves the model alone, or copies the protobuf reply into the app's own structs and
 * hands them over. The constructor's push handler ends in the same model, one win at a time,
 * through the same record conversion as the fetched lists.
 */
#include "app/ctrls/lottery_ctrl.h"

#include "app/messages/m_lottery.h"
#include "engine/core/log.h"
#include "proto/lottery.pb.h"

namespace ondavel {
namespace {

WinRecord recordOf(const lottery::WinRecord& record) {
    return {.nickname = record.nickname(), .goodsName = record.goods_name()};
}

// Keeps the server's order and any repeated wins; an empty list gives an empty vector.
std::vector<WinRecord> recordsOf(const google::protobuf::RepeatedPtrField<lottery::WinRecord>& list) {
    std::vector<WinRecord> records;
    for (const lottery::WinRecord& record : list) records.push_back(recordOf(record));
    return records;
}

}  // namespace

LotteryCtrl::LotteryCtrl() {
    addEvent(M_Lottery::onSysLottery, [this](const ServerEvent<lottery::WinRecord>& event) {
        // The push can arrive without a body, and dereferencing it then would be undefined, so it
        // is logged and dropped.
        if (!event.data) {
            logWarning("{} came without its win: ignored", event.name);
            return;
        }
        getModel().addRecord(recordOf(*event.data));
    });
}

void LotteryCtrl::getInfo() {
    request(M_Lottery::getInfo, [this](const RequestResult<lottery::LotteryInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const lottery::LotteryInfo& info = *result.data;
        getModel().setInfo({.totalAward = info.total_award(),
                            .sysRecords = recordsOf(info.sys_records()),
                            .selfRecords = recordsOf(info.self_records())});
    });
}

void LotteryCtrl::getRank() {
    request(M_Lottery::getRank, [this](const RequestResult<lottery::RankList>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // The rows go over in the order the server sent them; nothing is sorted or ranked here.
        std::vector<LotteryRankItem> items;
        for (const lottery::RankItem& item : result.data->items())
            items.push_back({.roleId = item.role_id(),
                             .nickname = item.nickname(),
                             .joinTimes = item.join_times(),
                             .award = item.award()});
        getModel().setRankInfo(items);
    });
}

void LotteryCtrl::getGoodsRecords() {
    request(M_Lottery::getGoodsRecords, [this](const RequestResult<lottery::GoodsRecords>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        std::vector<GoodsRecord> records;
        for (const lottery::GoodsRecord& record : result.data->records())
            records.push_back({.goodsName = record.goods_name(), .time = record.time(), .status = record.status()});
        getModel().setGoodsRecords(std::move(records));
    });
}

void LotteryCtrl::open(int num) {
    request(M_Lottery::lottery, num, [this](const RequestResult<lottery::LotteryResult>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // Order and duplicates survive the copy: an answer of 3, 7, 7 reaches the model as three
        // cells, with 7 twice.
        const std::vector<int> cells(result.data->data().begin(), result.data->data().end());
        getModel().openSuc(cells, result.data->total_award());
    });
}

}  // namespace ondavel
