/*
 * Server answers and pushes enter through the setters, change the stored board and leave as
 * events. setInfo replaces the board, while openSuc and addRecord put wins in front of its lists
 * and cut them with keepNewest, which relies on that newest-first order. Rankings pass straight
 * through and are not stored.
 */
#include "app/models/lottery/lottery_model.h"

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "config/lottery_config.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

// True when the list had to drop entries.
bool keepNewest(std::vector<WinRecord>& records) {
    if (records.size() <= LotteryModel::MAX_RECORDS) return false;
    records.resize(LotteryModel::MAX_RECORDS);
    return true;
}

}  // namespace

void LotteryModel::setInfo(LotteryInfo info) {
    keepNewest(info.sysRecords);
    keepNewest(info.selfRecords);
    _info = std::move(info);
    dispatchEvent(EVENT_GET_LOTTERY_INFO);
}

void LotteryModel::openSuc(const std::vector<int>& cells, int64_t totalAward) {
    // A hunt answered before the board itself still needs a place for its wins; from here on
    // addRecord takes wins too.
    if (!_info) _info.emplace();
    _info->totalAward = totalAward;
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    const auto table = _C<LotteryConfig>();
    std::vector<WinRecord> added;
    auto& own = _info->selfRecords;
    for (int cell : cells) {
        const LotteryConfig* row = table.find(cell);
        if (!row) {
            logWarning("lottery: cell {} is not on the board", cell);
            continue;
        }
        // Front insertion reverses the draw order: cells {3, 7} leave 7's win ahead of 3's in the
        // list, while `added` keeps 3, 7.
        WinRecord record{.nickname = role.getRoleInfo().nickname, .goodsName = row->content};
        own.insert(own.begin(), record);
        added.push_back(std::move(record));
        if (row->award.gunId) role.addGun(*row->award.gunId);
    }
    const bool trimmed = keepNewest(own);
    // `awards` also carries cells skipped above for want of a row. The list already holds the
    // wins; `done` may run later, so it owns copies, and the life token stops it once the model is
    // gone.
    dispatchEvent(
        EVENT_LOTTERY_SUC,
        LotteryResult{
            .awards = cells, .totalAward = totalAward, .done = [this, life = lifetime().token(), added, trimmed] {
                if (!life.alive()) return;
                dispatchEvent(EVENT_LOTTERY_RECORDS, LotteryRecords{.records = added, .remove = trimmed, .type = SELF});
            }});
}

void LotteryModel::addRecord(WinRecord record) {
    if (!_info) return;
    auto& list = _info->sysRecords;
    list.insert(list.begin(), record);
    const bool trimmed = keepNewest(list);
    dispatchEvent(EVENT_LOTTERY_RECORDS,
                  LotteryRecords{.records = {std::move(record)}, .remove = trimmed, .type = SYS});
}

void LotteryModel::setGoodsRecords(std::vector<GoodsRecord> records) {
    _goodsRecords = std::move(records);
    dispatchEvent(EVENT_LOTTERY_GOODS_RECORDS, _goodsRecords);
}

void LotteryModel::setRankInfo(const std::vector<LotteryRankItem>& items) {
    dispatchEvent(EVENT_GET_LOTTERY_RANK_INFO, items);
}

}  // namespace ondavel
