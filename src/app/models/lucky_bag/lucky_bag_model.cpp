/*
 * Holds the bag count and two win lists, and turns server messages into events and a red point.
 * setInfo and openSuc can create the stored state, while setBagNum, addRecord and checkRedPoint do
 * nothing until it exists. Wins go in at the front, so keepNewest can cut the oldest from the end.
 */
#include "app/models/lucky_bag/lucky_bag_model.h"

#include <string_view>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "config/lucky_bag_config.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr std::string_view BAG_ICON = "Bag";

// True when the list had to drop entries.
bool keepNewest(std::vector<WinRecord>& records) {
    // Exactly 10 wins stay and report false; 12 lose the last two and report true.
    if (records.size() <= LuckyBagModel::MAX_RECORDS) return false;
    records.resize(LuckyBagModel::MAX_RECORDS);
    return true;
}

}  // namespace

void LuckyBagModel::setInfo(LuckyBagInfo info) {
    keepNewest(info.sysRecords);
    keepNewest(info.selfRecords);
    _info = std::move(info);
    dispatchEvent(EVENT_GET_LUCKY_BAG_INFO);
    checkRedPoint();
}

void LuckyBagModel::setBagNum(int num) {
    if (!_info) return;
    // Stored first, because checkRedPoint reads the count from _info and the event has no payload,
    // so its listeners must ask the model.
    _info->bagNum = num;
    checkRedPoint();
    dispatchEvent(EVENT_LUCKY_BAG_NUM);
}

void LuckyBagModel::openSuc(const std::vector<int>& ids, int num) {
    if (!_info) _info.emplace();
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    const auto table = _C<LuckyBagConfig>();
    std::vector<WinRecord> added;
    auto& own = _info->selfRecords;
    for (int id : ids) {
        const LuckyBagConfig* row = table.find(id);
        if (!row) {
            logWarning("lucky bags: prize {} is not in the table", id);
            continue;
        }
        WinRecord record{.nickname = role.getRoleInfo().nickname, .goodsName = row->content};
        own.insert(own.begin(), record);
        added.push_back(std::move(record));
        if (row->award.gunId) role.addGun(*row->award.gunId);
    }
    // A differing count is logged and nothing more: the prizes in `ids` stand, and bagNum is not
    // touched.
    if (static_cast<int>(ids.size()) != num) logInfo("lucky bags: {} opened, {} prizes answered", num, ids.size());
    const bool trimmed = keepNewest(own);
    // `added` goes out uncut: 12 known prizes make an event of 12 records while the list keeps 10.
    dispatchEvent(EVENT_LUCKY_BAG_RECORDS,
                  LuckyBagRecords{.records = std::move(added), .remove = trimmed, .type = SELF});
}

void LuckyBagModel::addRecord(WinRecord record) {
    if (!_info) return;
    auto& list = _info->sysRecords;
    list.insert(list.begin(), record);
    const bool trimmed = keepNewest(list);
    dispatchEvent(EVENT_LUCKY_BAG_RECORDS,
                  LuckyBagRecords{.records = {std::move(record)}, .remove = trimmed, .type = SYS});
}

void LuckyBagModel::checkRedPoint() {
    if (!_info) return;
    // Sent for both outcomes: a count of 0 pushes status false rather than pushing nothing.
    ctrls().get<RoleCtrl>().getModel().pushRedPoint({.name = std::string(BAG_ICON), .status = _info->bagNum > 0});
}

void LuckyBagModel::setGoodsRecords(std::vector<GoodsRecord> records) {
    _goodsRecords = std::move(records);
    dispatchEvent(EVENT_LUCKY_BAG_GOODS_RECORDS, _goodsRecords);
}

}  // namespace ondavel
