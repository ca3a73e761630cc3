// The arena's matches: entering one (again, after a lost connection) and the match a role is in.
#include "app/messages/m_catch_fish.h"
#include "devserver/arena_matches.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

void addArenaMatchRequests(GameRoutes& routes, ServerState& state) {
    ArenaMatches& matches = state.arenaMatches();
    routes.forRole(M_CatchFish::enterArena, [&matches](GameClient& client, RoleRecord& role, const int32_t& roomId) {
        return matches.enter(client, role, roomId);
    });
    routes.forRole(M_CatchFish::getDoingArena, [&matches](GameClient&, RoleRecord& role, const NoBody&) {
        return Reply<catch_fish::DoingArena>(matches.doing(role));
    });
}

}  // namespace ondavel
