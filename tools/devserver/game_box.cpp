// The treasure boxes: each opening costs the box's gold and pays treasure cards drawn evenly in the row's reward
// range, by the balance pushes before the reply. Below the recharge threshold each box opens only as often as its
// count says (a new role: bronze twice, silver and gold once); from the threshold on the counts no longer hold.
#include <algorithm>
#include <cstdint>

#include "app/errors/box_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_box.h"
#include "app/messages/m_role.h"
#include "config/box_config.h"
#include "devserver/game_client.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/box.pb.h"

namespace ondavel {
namespace {

// The recharge total from which the boxes open without limit.
constexpr int32_t chargeThreshold = 500;

bool limited(const RoleRecord& role) {
    return role.chargeNum < chargeThreshold;
}

box::BoxInfo infoOf(const RoleRecord& role) {
    box::BoxInfo info;
    info.set_cur_charge_num(static_cast<int32_t>(std::min<int64_t>(role.chargeNum, INT32_MAX)));
    info.set_max_charge_num(chargeThreshold);
    for (int32_t left : role.boxLeft) info.add_data(left);
    return info;
}

Reply<int32_t> open(ServerState& state, GameClient& client, RoleRecord& role, int32_t id) {
    const BoxConfig* row = state.table<BoxConfig>().find(id);
    if (!row || id < 1 || static_cast<size_t>(id) > role.boxLeft.size()) return refuse(BoxError::boxNotExist);
    int32_t& left = role.boxLeft[static_cast<size_t>(id) - 1];
    if (limited(role) && left <= 0) return refuse(BoxError::timesNotEnough);
    if (role.gold < row->cost) return refuse(GameError::goldNotEnough);
    const int32_t cards = state.random().between(row->rewardMin, row->rewardMax);
    --left;
    role.gold -= row->cost;
    role.treasure += cards;
    role.boxLastCards = cards;
    client.push(M_Role::onGoldUpdate, role.gold);
    client.push(M_Role::onTreasureUpdate, role.treasure);
    logInfo("role {} opened box {} for {} cards", role.id, id, cards);
    return cards;
}

}  // namespace

void addBoxRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Box::getInfo,
                   [](GameClient&, RoleRecord& role, NoBody) -> Reply<box::BoxInfo> { return infoOf(role); });
    routes.forRole(M_Box::open, [&state](GameClient& client, RoleRecord& role, int32_t id) {
        return open(state, client, role, id);
    });
}

}  // namespace ondavel
