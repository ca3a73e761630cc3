// The treasure bowl: every new role has one draw to try it, standing for the first target of treasure_config, and the
// whole pot before it; each further target that its recharge total reaches earns one more draw. Each draw pays gold
// drawn within its row of the client's treasure_config at once by the balance pushes; the last of all draws pays what
// is left in the bowl and its cannon. A draw without draws left is refused.
#include <algorithm>

#include "app/errors/activity_error.h"
#include "app/messages/m_treasure_bowl.h"
#include "config/goods_award.h"
#include "config/material.h"
#include "config/treasure_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/treasure_bowl.pb.h"

namespace ondavel {
namespace {

// The bowl's cannon, as the client's activity table names it.
constexpr int32_t bowlGun = 11;

// The recharge still needed to earn the next draw; 0 when every draw is earned.
int64_t needCharge(ServerState& state, const RoleRecord& role) {
    const TreasureConfig* next = state.table<TreasureConfig>().find(role.bowlJoined + role.bowlLeft + 1);
    return next ? std::max<int64_t>(next->amount - role.chargeNum, 1) : 0;
}

// A draw for each target reached since the last count.
void credit(ServerState& state, RoleRecord& role) {
    for (const TreasureConfig& row : state.table<TreasureConfig>().rows())
        if (row.amount > role.bowlCharged && row.amount <= role.chargeNum) ++role.bowlLeft;
    role.bowlCharged = std::max(role.bowlCharged, role.chargeNum);
    const auto draws = static_cast<int32_t>(state.table<TreasureConfig>().rows().size());
    role.bowlLeft = std::min(role.bowlLeft, std::max(draws - role.bowlJoined, 0));
}

}  // namespace

void addTreasureBowlRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_TreasureBowl::getInfo,
                   [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<treasure_bowl::BowlInfo> {
                       credit(state, role);
                       treasure_bowl::BowlInfo info;
                       info.set_join_times(role.bowlJoined);
                       info.set_left_times(role.bowlLeft);
                       info.set_left_gold(role.bowlGold);
                       info.set_need_charge(needCharge(state, role));
                       return info;
                   });
    routes.forRole(M_TreasureBowl::join, [&state](GameClient& client, RoleRecord& role, NoBody) -> Reply<int64_t> {
        credit(state, role);
        if (role.bowlLeft <= 0) return refuse(ActivityError::bowlTimesNotEnough);
        const TreasureConfig* row = state.table<TreasureConfig>().find(role.bowlJoined + 1);
        const bool last = role.bowlLeft == 1 && needCharge(state, role) == 0;
        int64_t gold = row && row->max > 0
                           ? state.random().between(static_cast<int>(row->min), static_cast<int>(row->max))
                           : role.bowlGold;
        gold = std::clamp<int64_t>(gold, 0, role.bowlGold);
        ++role.bowlJoined;
        --role.bowlLeft;
        role.bowlGold -= gold;
        giveAward(client, role, {.goodsId = Material::GOLD, .amount = gold}, state.now());
        if (last) giveAward(client, role, {.gunId = bowlGun}, state.now());
        return gold;
    });
}

}  // namespace ondavel
