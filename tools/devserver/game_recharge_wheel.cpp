// The recharge wheel: every new role has one roll to try it, and its first recharge target ahead.
#include "app/messages/m_activity.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "proto/activity.pb.h"

namespace ondavel {
namespace {

constexpr int32_t welcomeRolls = 1;
// The first recharge target of the wheel.
constexpr int64_t firstTarget = 40'000;

}  // namespace

void addRechargeWheelRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_Activity::getRollInfo, [](GameClient&, RoleRecord&, NoBody) -> Reply<activity::RollInfo> {
        activity::RollInfo info;
        info.set_roll_num(welcomeRolls);
        info.set_need_charge(firstTarget);
        return info;
    });
}

}  // namespace ondavel
