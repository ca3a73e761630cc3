// The online awards: a role's time online today counts from its first question of the day; nothing is claimed yet.
#include "app/messages/m_online_award.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/online_award.pb.h"

namespace ondavel {
namespace {

constexpr int64_t day = 86'400;

}  // namespace

void addOnlineAwardRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_OnlineAward::getInfo,
                   [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<online_award::OnlineAwardInfo> {
                       const int64_t now = state.now();
                       if (role.onlineDay != now / day) {
                           role.onlineDay = now / day;
                           role.onlineFrom = now;
                       }
                       online_award::OnlineAwardInfo info;
                       info.set_online_time_len(static_cast<int32_t>(now - role.onlineFrom));
                       return info;
                   });
}

}  // namespace ondavel
