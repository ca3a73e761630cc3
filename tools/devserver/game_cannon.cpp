// Cannon changes in the room: a role may take any cannon it owns, at a multiplier from 1 to 5000; the room hears of it.
#include <algorithm>

#include "app/messages/m_catch_fish.h"
#include "devserver/fish_rooms.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {
namespace {

constexpr int32_t maxGunLevel = 5000;

Reply<NoBody> updateGun(RoleRecord& role, const catch_fish::UpdateGunInfo& change) {
    const bool owned = std::find(role.guns.begin(), role.guns.end(), change.gun_type()) != role.guns.end();
    if (change.role_id() != role.id || !owned || change.gun_level() < 1 || change.gun_level() > maxGunLevel)
        return refuse(SystemError::argument);
    role.gun = change.gun_type();
    role.gunLevel = change.gun_level();
    return NoBody{};
}

}  // namespace

void addCannonRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_CatchFish::updateGun,
                   [&state](GameClient&, RoleRecord& role, const catch_fish::UpdateGunInfo& change) {
                       Reply<NoBody> reply = updateGun(role, change);
                       // The room tells everyone, the player too: his cannon changes with the push.
                       if (reply.code() == SystemError::success)
                           if (FishRoom* room = state.rooms().roomOf(role.id)) room->gunChanged(role);
                       return reply;
                   });
}

}  // namespace ondavel
