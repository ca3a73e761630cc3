// The daily and the cumulative recharge's part of the activity model.
#include <cmath>

#include "app/app.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_model.h"
#include "config/recharge_activity_config.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// Tier ids count from 1 and `status` from 0; an id outside the list leaves it unchanged.
void markClaimed(RechargeTierInfo& info, int id) {
    if (id >= 1 && static_cast<size_t>(id) <= info.status.size())
        info.status[static_cast<size_t>(id) - 1] = ActivityConst::Status::HAVE_RECEIVE;
}

}  // namespace

void ActivityModel::setDailyRechargeInfo(RechargeTierInfo info) {
    _dailyRecharge = std::move(info);
    dispatchEvent(EVENE_DAY_RECHARGE_INFO, _dailyRecharge);
}

void ActivityModel::setRoundRechargeInfo(RechargeTierInfo info) {
    _roundRecharge = std::move(info);
    dispatchEvent(EVENE_ROUND_RECHARGE_INFO, _roundRecharge);
}

// The tier is marked before the event, so listeners already find it claimed; the event goes out
// even for an id without a tier.
void ActivityModel::setDailyRechargeAward(int id) {
    markClaimed(_dailyRecharge, id);
    dispatchEvent(EVENE_DAY_RECHARGE_AWARD, id);
}

void ActivityModel::setRoundRechargeAward(int id) {
    markClaimed(_roundRecharge, id);
    dispatchEvent(EVENE_ROUND_RECHARGE_AWARD, id);
}

RechargeTime ActivityModel::getRechargeTime(int id) const {
    const RechargeActivityConfig* row = _C<RechargeActivityConfig>().find(id);
    // The row is dereferenced below, so an unknown id has to stop here.
    require(row != nullptr, "recharge_activity: no row " + std::to_string(id));
    const auto current = static_cast<int64_t>(std::floor(now()));
    const int64_t cycle = row->lastTime + row->spaceTime;
    // With a start at 1000, 100 active and 50 idle seconds, time 1420 is 120 into its cycle: it
    // began at 1300 and its active part ended at 1400. A zero cycle skips the division and begins
    // now.
    int64_t phase = cycle > 0 ? (current - row->beginTime) % cycle : 0;
    // Before `beginTime` the remainder is negative: at 900 it is -100, which becomes 50, so the
    // cycle began at 850.
    if (phase < 0) phase += cycle;
    const int64_t begin = current - phase;
    return {.beginTime = begin, .endTime = begin + row->lastTime};
}

}  // namespace ondavel
