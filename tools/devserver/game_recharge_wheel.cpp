// The recharge wheel: every new role has one roll to try it, and each recharge target of recharge_amount_config that
// its recharge total reaches earns one more. A roll is drawn by the weights of the client's recharge_disk_config among
// the sectors not won yet and paid at once by the balance pushes; a roll without rolls left is refused.
#include <algorithm>

#include "app/errors/activity_error.h"
#include "app/messages/m_activity.h"
#include "config/recharge_amount_config.h"
#include "config/recharge_disk_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/activity.pb.h"

namespace ondavel {
namespace {

bool won(const RoleRecord& role, int32_t id) {
    return std::find(role.rollGot.begin(), role.rollGot.end(), id) != role.rollGot.end();
}

// A roll for each target reached since the last count.
void credit(ServerState& state, RoleRecord& role) {
    for (const RechargeAmountConfig& row : state.table<RechargeAmountConfig>().rows())
        if (row.amount > role.rollCharged && row.amount <= role.chargeNum) ++role.rollNum;
    role.rollCharged = std::max(role.rollCharged, role.chargeNum);
}

// The recharge still needed for the next target; 0 when every sector is won or every target reached.
int64_t needCharge(ServerState& state, const RoleRecord& role) {
    if (role.rollGot.size() >= state.table<RechargeDiskConfig>().rows().size()) return 0;
    for (const RechargeAmountConfig& row : state.table<RechargeAmountConfig>().rows())
        if (row.amount > role.chargeNum) return row.amount - role.chargeNum;
    return 0;
}

activity::RollInfo infoOf(ServerState& state, RoleRecord& role) {
    credit(state, role);
    activity::RollInfo info;
    info.set_roll_num(role.rollNum);
    info.set_need_charge(needCharge(state, role));
    for (int32_t id : role.rollGot) info.add_get_ids(id);
    return info;
}

// A sector not won yet, by weight; none when every sector is won.
const RechargeDiskConfig* draw(ServerState& state, const RoleRecord& role) {
    int total = 0;
    for (const RechargeDiskConfig& row : state.table<RechargeDiskConfig>().rows())
        if (!won(role, row.id)) total += row.weight;
    if (total <= 0) return nullptr;
    int ticket = state.random().between(1, total);
    for (const RechargeDiskConfig& row : state.table<RechargeDiskConfig>().rows()) {
        if (won(role, row.id)) continue;
        ticket -= row.weight;
        if (ticket <= 0) return &row;
    }
    return nullptr;
}

}  // namespace

void addRechargeWheelRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(
        M_Activity::getRollInfo,
        [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<activity::RollInfo> { return infoOf(state, role); });
    routes.forRole(M_Activity::rollDisk, [&state](GameClient& client, RoleRecord& role, NoBody) -> Reply<int32_t> {
        credit(state, role);
        if (role.rollNum <= 0) return refuse(ActivityError::rollTimesNotEnough);
        const RechargeDiskConfig* row = draw(state, role);
        if (!row) return refuse(ActivityError::rollTimesNotEnough);
        --role.rollNum;
        role.rollGot.push_back(row->id);
        giveAward(client, role, row->award, state.now());
        return row->id;
    });
}

}  // namespace ondavel
