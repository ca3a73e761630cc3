#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/models/crazy_box/crazy_box_info.h"
#include "app/models/crazy_box/crazy_open_result.h"
#include "app/models/goods_record.h"
#include "app/models/model_base.h"
#include "config/crazy_box_config.h"

namespace ondavel {

// The crazy box: twelve boxes a cycle, one opened per chance that recharges earn; the server places the prizes.
class CrazyBoxModel : public ModelBase {
public:
    static constexpr ModelEvent<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    static constexpr ModelEvent<CrazyOpenResult> EVENT_OPEN_SUC{"EVENT_OPEN_SUC"};
    static constexpr ModelEvent<std::vector<GoodsRecord>> EVENT_BLESS_GOODS_RECORDS{"EVENT_BLESS_GOODS_RECORDS"};
    static constexpr int BOXES = 12;

    // Takes an answer whole, replacing the last: the cycle's prizes, what the open boxes held, and the recharge to
    // the next chance; then the "Crazy" red point.
    void setInfo(CrazyBoxInfo info);
    // A box the server opened: one chance fewer.
    void openSuc(const CrazyOpenResult& result);
    // The HUD's "Crazy" red point, lit while chances are left; nothing before the first answer.
    void checkRedPoint();
    // Keeps a record list and announces it; nothing of the box uses it.
    void setBlessAwards(std::vector<GoodsRecord> records);

    // The cycle's prizes, face up in board order.
    const std::vector<CrazyBoxConfig>& getConf() const { return _conf; }
    // None before the first answer.
    const CrazyBoxInfo* getInfo() const { return _info ? &*_info : nullptr; }
    // Board position to the crazy_config id found there.
    const std::map<int, int>& getOpenBox() const { return _openBox; }

private:
    std::optional<CrazyBoxInfo> _info;
    std::vector<CrazyBoxConfig> _conf;
    std::map<int, int> _openBox;
    std::vector<GoodsRecord> _blessAwards;
};

}  // namespace ondavel
