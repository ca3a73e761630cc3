// The red-packet rain: none runs here unless a script or test starts one by push.
#include "app/messages/m_red_money.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"

namespace ondavel {

void addRedMoneyRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_RedMoney::getActivityStatus,
                   [](GameClient&, RoleRecord&, NoBody) -> Reply<int32_t> { return int32_t{0}; });
}

}  // namespace ondavel
