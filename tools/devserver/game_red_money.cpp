// The red-packet rain: its status and its packets, as the rain that comes to each player gives them.
#include "app/messages/m_red_money.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/red_packet_rain.h"
#include "devserver/role_record.h"
#include "proto/red_money.pb.h"

namespace ondavel {
namespace {

constexpr int32_t RUNNING = 1;

}  // namespace

void addRedMoneyRequests(GameRoutes& routes, ServerState& state, RedPacketRain& rain) {
    routes.forRole(M_RedMoney::getActivityStatus, [&rain](GameClient&, RoleRecord& role, NoBody) -> Reply<int32_t> {
        return rain.running(role.id) ? RUNNING : int32_t{0};
    });
    routes.forRole(M_RedMoney::openBag,
                   [&state, &rain](GameClient& client, RoleRecord& role, NoBody) -> Reply<red_money::RedPacketResult> {
                       return rain.open(state, client, role);
                   });
}

}  // namespace ondavel
