// The treasure bowl's draws.
#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_model.h"
#include "config/activity_config.h"
#include "config/shop_gun.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

// The goods id of gold.
constexpr int GOLD = 1;

// The bowl's cannon, from its activity row.
std::optional<int> bowlGun() {
    const ActivityConfig* row = _C<ActivityConfig>().find(ActivityConst::ActivityIds::BOWL);
    if (!row || !row->params.award || !row->params.award->gunId) return std::nullopt;
    return row->params.award->gunId;
}

}  // namespace

void ActivityModel::joinBowlSuc(int64_t gold) {
    if (!_bowlInfo) _bowlInfo.emplace();
    ++_bowlInfo->joinTimes;
    --_bowlInfo->leftTimes;
    _bowlInfo->leftGold -= gold;
    ShowAwardsParams awards{.awards = {{.goodsId = GOLD, .amount = gold}}};
    // The last of all draws: nothing left to take and nothing more to earn.
    if (_bowlInfo->leftTimes <= 0 && _bowlInfo->needCharge == 0) {
        if (const std::optional<int> gunId = bowlGun()) {
            roleModel().addGun(*gunId);
            const ShopGun* gun = _C<ShopGun>().find(*gunId);
            if (gun)
                awards.awards.push_back({.icon = gun->icon, .name = gun->name});
            else
                logWarning("the treasure bowl's cannon {} has no row in the cannon table", *gunId);
        }
    }
    const BowlInfo info = *_bowlInfo;
    dispatchEvent(EVENT_GET_BOWL_INFO, info);
    viewMgr().showAwards(std::move(awards));
    checkBowlRedPoint();
}

}  // namespace ondavel
