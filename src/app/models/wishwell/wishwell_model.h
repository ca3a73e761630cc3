#pragma once

#include <optional>
#include <vector>

#include "app/models/goods_record.h"
#include "app/models/model_base.h"
#include "app/models/wishwell/wishwell_info.h"

namespace ondavel {

// The wishing well: the pool as last told, the role's prize records, and the cells each wish drew, passed on to the
// well to reveal. A won cannon is not added to the role's here: it reaches the role from the server.
class WishwellModel : public ModelBase {
public:
    static constexpr ModelEvent<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    // The won cells (rows of wish_well_config), one per wish in the order drawn.
    static constexpr ModelEvent<std::vector<int>> EVENT_WISH_SUC{"EVENT_WISH_SUC"};
    static constexpr ModelEvent<std::vector<GoodsRecord>> EVENT_WISHWELL_GOODS_RECORDS{"EVENT_WISHWELL_GOODS_RECORDS"};

    void setInfo(WishwellInfo info);
    // None before the first answer.
    const WishwellInfo* getInfo() const { return _info ? &*_info : nullptr; }
    void wishSuc(const std::vector<int>& cells);
    void setGoodsRecords(std::vector<GoodsRecord> records);
    const std::vector<GoodsRecord>& getGoodsRecords() const { return _goodsRecords; }

private:
    std::optional<WishwellInfo> _info;
    std::vector<GoodsRecord> _goodsRecords;
};

}  // namespace ondavel
