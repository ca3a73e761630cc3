// The online awards: a role's time online today counts from its first question of the day; each step of the
// client's online_award table is claimed once a day, once its time is reached, and paid at once by the balance push.
#include <algorithm>

#include "app/errors/online_award_error.h"
#include "app/messages/m_online_award.h"
#include "config/online_award_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/online_award.pb.h"

namespace ondavel {
namespace {

constexpr int64_t day = 86'400;

// Starts the count of a new day.
void catchUp(RoleRecord& role, int64_t now) {
    if (role.onlineDay == now / day) return;
    role.onlineDay = now / day;
    role.onlineFrom = now;
    role.onlineGot.clear();
}

online_award::OnlineAwardInfo infoOf(const RoleRecord& role, int64_t now) {
    online_award::OnlineAwardInfo info;
    info.set_online_time_len(static_cast<int32_t>(now - role.onlineFrom));
    for (int32_t id : role.onlineGot) info.add_got_types(id);
    return info;
}

}  // namespace

void addOnlineAwardRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_OnlineAward::getInfo,
                   [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<online_award::OnlineAwardInfo> {
                       catchUp(role, state.now());
                       return infoOf(role, state.now());
                   });
    routes.forRole(M_OnlineAward::receiveAward,
                   [&state](GameClient& client, RoleRecord& role, int32_t id) -> Reply<online_award::OnlineAwardInfo> {
                       const int64_t now = state.now();
                       catchUp(role, now);
                       const OnlineAwardConfig* row = state.table<OnlineAwardConfig>().find(id);
                       if (!row) return refuse(SystemError::argument);
                       auto& got = role.onlineGot;
                       if (std::find(got.begin(), got.end(), id) != got.end())
                           return refuse(OnlineAwardError::alreadyGot);
                       if (now - role.onlineFrom < row->time) return refuse(OnlineAwardError::timeNotReached);
                       got.push_back(id);
                       giveAward(client, role, row->award, now);
                       logInfo("role {} claimed the online award of step {}", role.id, id);
                       return infoOf(role, now);
                   });
}

}  // namespace ondavel
