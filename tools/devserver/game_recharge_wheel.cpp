// The recharge wheel: every new role has one roll to try it, each drawn by the weights of the client's
// recharge_disk_config among the sectors not won yet and paid at once by the balance pushes; a roll without rolls left
// is refused.
#include "app/errors/activity_error.h"
#include "app/messages/m_activity.h"
#include "config/recharge_disk_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/activity.pb.h"

namespace ondavel {
namespace {

// The recharge that earns the next roll, while sectors are left to win.
constexpr int64_t nextTarget = 40'000;

bool won(const RoleRecord& role, int32_t id) {
    return std::find(role.rollGot.begin(), role.rollGot.end(), id) != role.rollGot.end();
}

activity::RollInfo infoOf(ServerState& state, const RoleRecord& role) {
    activity::RollInfo info;
    info.set_roll_num(role.rollNum);
    const bool allWon = role.rollGot.size() >= state.table<RechargeDiskConfig>().rows().size();
    info.set_need_charge(allWon ? 0 : nextTarget);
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
