#pragma once

#include <optional>
#include <vector>

#include "app/models/goods_record.h"
#include "app/models/lucky_bag/lucky_bag_info.h"
#include "app/models/lucky_bag/lucky_bag_records.h"
#include "app/models/model_base.h"

namespace ondavel {

// The lucky bags: the bags the role owns, which light the HUD's "Bag" red point, and the latest wins of everyone and
// of the role. Nothing is known, and nothing published, before the server's first answer.
class LuckyBagModel : public ModelBase {
public:
    // The two win lists, also the window's record tabs.
    enum Type : int { SYS = 1, SELF = 2 };
    // Each list keeps its newest wins only.
    static constexpr size_t MAX_RECORDS = 10;

    static constexpr ModelEvent<> EVENT_GET_LUCKY_BAG_INFO{"EVENT_GET_LUCKY_BAG_INFO"};
    static constexpr ModelEvent<LuckyBagRecords> EVENT_LUCKY_BAG_RECORDS{"EVENT_LUCKY_BAG_RECORDS"};
    // The server's new bag count. It comes after the answer to an opening, so the board redraws its count on it.
    static constexpr ModelEvent<> EVENT_LUCKY_BAG_NUM{"EVENT_LUCKY_BAG_NUM"};
    // The role's own prizes as the server last sent them.
    static constexpr ModelEvent<std::vector<GoodsRecord>> EVENT_LUCKY_BAG_GOODS_RECORDS{
        "EVENT_LUCKY_BAG_GOODS_RECORDS"};

    // Replaces what was known, then the red point.
    void setInfo(LuckyBagInfo info);
    // None before the first answer.
    const LuckyBagInfo* getInfo() const { return _info ? &*_info : nullptr; }
    int getBagNum() const { return _info ? _info->bagNum : 0; }
    // The server's new count: the red point and the board follow. Ignored before the first answer.
    void setBagNum(int num);
    // Bags the server opened, its prize rows in the order drawn: each becomes an own win, newest first, and a
    // cannon joins the role's at once. The bag count waits for the server's push.
    void openSuc(const std::vector<int>& ids, int num);
    // A win the server announced goes first in the list of everyone's. Ignored before the first answer.
    void addRecord(WinRecord record);
    // The HUD's "Bag" red point, lit while a bag is owned; nothing before the first answer.
    void checkRedPoint();

    // Keeps the list and hands it on.
    void setGoodsRecords(std::vector<GoodsRecord> records);
    const std::vector<GoodsRecord>& getGoodsRecords() const { return _goodsRecords; }

private:
    std::optional<LuckyBagInfo> _info;
    std::vector<GoodsRecord> _goodsRecords;
};

}  // namespace ondavel
