// The arena's waiting rooms: the list, creating, joining, leaving and giving up, run in ArenaHall.
#include "app/messages/m_catch_fish.h"
#include "devserver/arena_hall.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

// Connects five arena requests to the one ArenaHall that the server state holds, with no rules of
// its own. Each handler passes on the role, plus the request or room id where there is one, and
// leaves the connection unused. The list is wrapped in a Reply here, while the other handlers
// return the hall's answer as it is. The handlers capture the hall by reference, so it must
// outlive the routes.
void addArenaRequests(GameRoutes& routes, ServerState& state) {
    ArenaHall& hall = state.arenaHall();
    routes.forRole(M_CatchFish::getArenaList, [&hall](GameClient&, RoleRecord& role, const NoBody&) {
        return Reply<catch_fish::ArenaRoomList>(hall.list(role));
    });
    routes.forRole(M_CatchFish::createArena,
                   [&hall](GameClient&, RoleRecord& role, const catch_fish::ArenaRequest& request) {
                       return hall.create(role, request);
                   });
    routes.forRole(M_CatchFish::joinArena,
                   [&hall](GameClient&, RoleRecord& role, const catch_fish::ArenaRequest& request) {
                       return hall.join(role, request);
                   });
    routes.forRole(M_CatchFish::cancelJoinArena,
                   [&hall](GameClient&, RoleRecord& role, const NoBody&) { return hall.cancel(role); });
    routes.forRole(M_CatchFish::giveUpArena,
                   [&hall](GameClient&, RoleRecord& role, const int32_t& roomId) { return hall.giveUp(role, roomId); });
}

}  // namespace ondavel
