#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/models/goods_record.h"
#include "app/models/lottery/lottery_info.h"
#include "app/models/lottery/lottery_rank_item.h"
#include "app/models/lottery/lottery_records.h"
#include "app/models/lottery/lottery_result.h"
#include "app/models/model_base.h"

namespace ondavel {

// The treasure-hunt board: the pool's total, the latest wins of everyone and of the role, and the role's prize
// records. It outlives the board's window, so the list of everyone's wins stays current while the board is closed.
class LotteryModel : public ModelBase {
public:
    // The two win lists, also the board's record tabs.
    enum Type : int { SYS = 1, SELF = 2 };
    // Each list keeps its newest wins only.
    static constexpr size_t MAX_RECORDS = 10;

    static constexpr ModelEvent<> EVENT_GET_LOTTERY_INFO{"EVENT_GET_LOTTERY_INFO"};
    static constexpr ModelEvent<LotteryResult> EVENT_LOTTERY_SUC{"EVENT_LOTTERY_SUC"};
    static constexpr ModelEvent<LotteryRecords> EVENT_LOTTERY_RECORDS{"EVENT_LOTTERY_RECORDS"};
    static constexpr ModelEvent<std::vector<GoodsRecord>> EVENT_LOTTERY_GOODS_RECORDS{"EVENT_LOTTERY_GOODS_RECORDS"};
    static constexpr ModelEvent<std::vector<LotteryRankItem>> EVENT_GET_LOTTERY_RANK_INFO{
        "EVENT_GET_LOTTERY_RANK_INFO"};

    void setInfo(LotteryInfo info);
    // None before the first answer.
    const LotteryInfo* getInfo() const { return _info ? &*_info : nullptr; }
    // The cells the server drew: each becomes a win of the role's, first in its list, and a cannon cell's cannon is
    // the role's at once. The board is told now; the new wins are announced only when it calls back.
    void openSuc(const std::vector<int>& cells, int64_t totalAward);
    // A win the server announced goes first in the list of everyone's. Ignored before the first answer.
    void addRecord(WinRecord record);
    void setGoodsRecords(std::vector<GoodsRecord> records);
    const std::vector<GoodsRecord>& getGoodsRecords() const { return _goodsRecords; }
    void setRankInfo(const std::vector<LotteryRankItem>& items);

private:
    std::optional<LotteryInfo> _info;
    std::vector<GoodsRecord> _goodsRecords;
};

}  // namespace ondavel
