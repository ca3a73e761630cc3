/*
 * Turns each server answer into the cycle's prize rows, the map of opened boxes and the recharge
 * still needed. A box opened later adjusts that stored state in place. Both paths change the state
 * before dispatching, so listeners read current values.
 */
#include "app/models/crazy_box/crazy_box_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "config/crazy_recharge.h"

namespace ondavel {
namespace {

constexpr const char* CRAZY_ICON = "Crazy";

}  // namespace

void CrazyBoxModel::setInfo(CrazyBoxInfo info) {
    _conf.clear();
    for (const CrazyBoxConfig& row : _C<CrazyBoxConfig>())
        if (row.cycle == info.cycle) _conf.push_back(row);
    _openBox.clear();
    // Lists of unequal length are cut to the shorter, so an unpaired entry counts for nothing.
    const size_t opened = std::min(info.positionIds.size(), info.boxInfos.size());
    for (size_t i = 0; i < opened; ++i) _openBox[info.positionIds[i]] = info.boxInfos[i];
    // The server's counts may lie far outside the table (a cycle of -2^31): such a threshold has no row, and a
    // recharge total below nothing counts as none.
    const int64_t earned = static_cast<int64_t>(opened) + info.leftTimes;
    info.needRecharge = 0;
    // Cycle 2 with 3 boxes opened and 1 chance left: earned is 4, so row is 12 + 4 + 1 = 17.
    const int64_t row = (static_cast<int64_t>(info.cycle) - 1) * BOXES + earned + 1;
    if (earned < BOXES && row >= 1 && row <= std::numeric_limits<int>::max()) {
        if (const CrazyRecharge* next = _C<CrazyRecharge>().find(static_cast<int>(row)))
            info.needRecharge = next->amount - std::max<int64_t>(info.chargeNum, 0);
    }
    _info = std::move(info);
    checkRedPoint();
    dispatchEvent(EVENT_GET_INFO);
}

void CrazyBoxModel::openSuc(const CrazyOpenResult& result) {
    _openBox[result.pos] = result.id;
    if (_info) {
        _info->positionIds.push_back(result.pos);
        _info->boxInfos.push_back(result.id);
        // One more opened and one fewer left keep the earned sum unchanged, so needRecharge still
        // holds.
        --_info->leftTimes;
    }
    dispatchEvent(EVENT_OPEN_SUC, result);
    checkRedPoint();
}

void CrazyBoxModel::setBlessAwards(std::vector<GoodsRecord> records) {
    _blessAwards = std::move(records);
    dispatchEvent(EVENT_BLESS_GOODS_RECORDS, _blessAwards);
}

void CrazyBoxModel::checkRedPoint() {
    if (!_info) return;
    ctrls().get<RoleCtrl>().getModel().pushRedPoint({.name = CRAZY_ICON, .status = _info->leftTimes > 0});
}

}  // namespace ondavel
