#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/models/bless/bless_result.h"
#include "app/models/goods_record.h"
#include "app/models/model_base.h"

namespace ondavel {

// The blessing board's luck per prize, as the server last told it, and the role's won prizes.
class BlessModel : public ModelBase {
public:
    // A luck value that fills the meter: the prize can be claimed.
    static constexpr int32_t FULL_LUCK = 1'000'000;

    static constexpr ModelEvent<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    static constexpr ModelEvent<BlessResult> EVENT_BLEES_SUC{"EVENT_BLEES_SUC"};
    static constexpr ModelEvent<std::vector<GoodsRecord>> EVENT_BLESS_GOODS_RECORDS{"EVENT_BLESS_GOODS_RECORDS"};

    // Replaces the whole map by the server's answer.
    void setInfo(std::map<int, int32_t> infos);
    const std::map<int, int32_t>& getInfo() const { return _luck; }
    // False until the first answer: the board then sends nothing.
    bool hasInfo() const { return _hasInfo; }
    // The prize's luck; 0 for one the server did not name.
    int32_t luckOf(int id) const;
    void updateInfo(const BlessResult& result);
    void setBlessAwards(std::vector<GoodsRecord> records);
    const std::vector<GoodsRecord>& getBlessAwards() const { return _records; }

private:
    std::map<int, int32_t> _luck;
    bool _hasInfo = false;
    std::vector<GoodsRecord> _records;
};

}  // namespace ondavel
