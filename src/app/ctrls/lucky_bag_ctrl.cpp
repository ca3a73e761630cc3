/*
 * Links the lucky bags' server messages to their model and, after an opening, to the award popup.
 * Pushes and fetched lists are converted to the app's structs and stored; a refused request shows
 * its error tip and stops there. An opening does two things with the drawn ids: awardsOf looks
 * them up in the prize table to build the popup, and the model gets the same ids raw.
 */
#include "app/ctrls/lucky_bag_ctrl.h"

#include "app/messages/m_lucky_bag.h"
#include "config/lucky_bag_config.h"
#include "engine/core/log.h"
#include "proto/lucky_bag.pb.h"

namespace ondavel {
namespace {

WinRecord recordOf(const lucky_bag::WinRecord& record) {
    return {.nickname = record.nickname(), .goodsName = record.goods_name()};
}

std::vector<WinRecord> recordsOf(const google::protobuf::RepeatedPtrField<lucky_bag::WinRecord>& list) {
    std::vector<WinRecord> records;
    for (const lucky_bag::WinRecord& record : list) records.push_back(recordOf(record));
    return records;
}

}  // namespace

LuckyBagCtrl::LuckyBagCtrl() {
    addEvent(M_LuckyBag::onSysBagOpen, [this](const ServerEvent<lucky_bag::WinRecord>& event) {
        if (!event.data) {
            logWarning("{} came without its win: ignored", event.name);
            return;
        }
        getModel().addRecord(recordOf(*event.data));
    });
    // The number is handed over as it came, not added to the old one. The test is for a missing
    // body, not for zero, so a push of 0 still reaches the model.
    addEvent(M_LuckyBag::onBagNumUpdate, [this](const ServerEvent<int32_t>& event) {
        if (!event.data) {
            logWarning("{} came without its count: ignored", event.name);
            return;
        }
        getModel().setBagNum(*event.data);
    });
}

void LuckyBagCtrl::getInfo() {
    request(M_LuckyBag::getInfo, [this](const RequestResult<lucky_bag::LuckyBagInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const lucky_bag::LuckyBagInfo& info = *result.data;
        getModel().setInfo({.bagNum = info.bag_num(),
                            .sysRecords = recordsOf(info.sys_records()),
                            .selfRecords = recordsOf(info.self_records())});
    });
}

void LuckyBagCtrl::getGoodsRecords() {
    request(M_LuckyBag::getGoodsRecords, [this](const RequestResult<lucky_bag::GoodsRecords>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        std::vector<GoodsRecord> records;
        for (const lucky_bag::GoodsRecord& record : result.data->records())
            records.push_back({.goodsName = record.goods_name(), .time = record.time(), .status = record.status()});
        getModel().setGoodsRecords(std::move(records));
    });
}

void LuckyBagCtrl::open(int num) {
    // `num` is captured because the model is told how many bags were asked for, and that number is
    // taken from the call, not from the answer.
    request(M_LuckyBag::open, num, [this, num](const RequestResult<lucky_bag::OpenResult>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const std::vector<int> ids(result.data->data().begin(), result.data->data().end());
        ShowAwardsParams awards = awardsOf(ids);
        // With no cannon and no listed prize, as when the table knows none of the ids, no popup is
        // shown. The model is still told of the opening below.
        if (awards.gunId || !awards.awards.empty()) viewMgr().showAwards(std::move(awards));
        getModel().openSuc(ids, num);
    });
}

ShowAwardsParams LuckyBagCtrl::awardsOf(const std::vector<int>& ids) {
    const auto table = _C<LuckyBagConfig>();
    std::vector<const LuckyBagConfig*> rows;
    // An id drawn twice gives two rows. Unknown ids drop out before the count is taken, so two ids
    // of which one is unknown leave one row and take the single-prize form.
    for (int id : ids)
        if (const LuckyBagConfig* row = table.find(id)) rows.push_back(row);
    ShowAwardsParams awards;
    if (rows.size() == 1) {
        const LuckyBagConfig& row = *rows.front();
        if (row.award.gunId) {
            awards.gunId = row.award.gunId;
            awards.name = row.content;
        } else {
            // A prize without an amount, such as a voucher, is its icon alone.
            awards.awards.push_back({.amount = row.award.amount, .icon = row.icon});
        }
        return awards;
    }
    // Two or more rows share one form: a cannon among them is listed by icon and text like the
    // rest, and amounts are not filled in. With no rows the result stays empty, which open checks
    // for.
    for (const LuckyBagConfig* row : rows) awards.awards.push_back({.icon = row->icon, .name = row->content});
    return awards;
}

}  // namespace ondavel
