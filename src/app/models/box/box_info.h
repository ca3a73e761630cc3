#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// The treasure boxes of the role: its recharge progress, the threshold from which the boxes open without limit, and
// the openings left of each box, by box id from 1.
struct BoxInfo {
    int64_t curChargeNum = 0;
    int64_t maxChargeNum = 0;
    std::vector<int> data;

    // Below the threshold every box opens only as often as its count says.
    bool isLimited() const { return curChargeNum < maxChargeNum; }
    // The openings left of box `id`; 0 for a box the list does not reach.
    int timesOf(int id) const {
        return id >= 1 && static_cast<size_t>(id) <= data.size() ? data[static_cast<size_t>(id) - 1] : 0;
    }
};

}  // namespace ondavel
