// Cannon changes in the room: a role may take any cannon it owns, at a multiplier from 1 to 5000.
#include <algorithm>

#include "app/messages/m_catch_fish.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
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

void addCannonRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_CatchFish::updateGun, [](GameClient&, RoleRecord& role, const catch_fish::UpdateGunInfo& change) {
        return updateGun(role, change);
    });
}

}  // namespace ondavel
