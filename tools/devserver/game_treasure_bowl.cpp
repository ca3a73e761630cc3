// The treasure bowl: every new role has one draw to try it, the whole pot before it and its first recharge target
// ahead.
#include "app/messages/m_treasure_bowl.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "proto/treasure_bowl.pb.h"

namespace ondavel {
namespace {

constexpr int32_t welcomeDraws = 1;
constexpr int64_t pot = 2'000'000;
// The recharge that earns the first draw.
constexpr int64_t firstTarget = 40'000;

}  // namespace

void addTreasureBowlRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_TreasureBowl::getInfo, [](GameClient&, RoleRecord&, NoBody) -> Reply<treasure_bowl::BowlInfo> {
        treasure_bowl::BowlInfo info;
        info.set_join_times(0);
        info.set_left_times(welcomeDraws);
        info.set_left_gold(pot);
        info.set_need_charge(firstTarget);
        return info;
    });
}

}  // namespace ondavel
