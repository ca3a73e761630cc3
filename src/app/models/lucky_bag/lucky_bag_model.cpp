#include "app/models/lucky_bag/lucky_bag_model.h"

#include <string_view>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"

namespace ondavel {
namespace {

constexpr std::string_view BAG_ICON = "Bag";

void keepNewest(std::vector<WinRecord>& records) {
    if (records.size() > LuckyBagModel::MAX_RECORDS) records.resize(LuckyBagModel::MAX_RECORDS);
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
    _info->bagNum = num;
    checkRedPoint();
}

void LuckyBagModel::addRecord(WinRecord record) {
    if (!_info) return;
    auto& list = _info->sysRecords;
    list.insert(list.begin(), record);
    const bool trimmed = list.size() > MAX_RECORDS;
    keepNewest(list);
    dispatchEvent(EVENT_LUCKY_BAG_RECORDS,
                  LuckyBagRecords{.records = {std::move(record)}, .remove = trimmed, .type = SYS});
}

void LuckyBagModel::checkRedPoint() {
    if (!_info) return;
    ctrls().get<RoleCtrl>().getModel().pushRedPoint({.name = std::string(BAG_ICON), .status = _info->bagNum > 0});
}

void LuckyBagModel::setGoodsRecords(std::vector<GoodsRecord> records) {
    _goodsRecords = std::move(records);
    dispatchEvent(EVENT_LUCKY_BAG_GOODS_RECORDS, _goodsRecords);
}

}  // namespace ondavel
