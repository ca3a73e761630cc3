// The fishing room: public rooms of up to four players with robots on the empty seats, private rooms, and the
// room's shots, hits, aims and skills, in a fishing room or an arena match's.
#include "app/messages/m_catch_fish.h"
#include "devserver/fish_rooms.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {
namespace {

// Runs `act` on the room the role sits in; a role in no room is refused.
template <class Act>
Reply<NoBody> inRoom(ServerState& state, const RoleRecord& role, Act&& act) {
    // Looked up anew for each request, so no handler holds on to a room between requests.
    FishRoom* room = state.rooms().roomOf(role.id);
    if (!room) return refuse(SystemError::illegalOperation);
    return act(*room);
}

}  // namespace

// Entering, creating and listing go straight to the rooms, since they need no seat; the requests
// made from a seat go through inRoom.
void addRoomRequests(GameRoutes& routes, ServerState& state) {
    // The handlers capture the object behind this reference, not the local name, so they stay
    // valid after this function returns as long as `state` lives.
    FishRooms& rooms = state.rooms();
    routes.forRole(M_CatchFish::enterRoom,
                   [&rooms](GameClient& client, RoleRecord& role, const NoBody&) { return rooms.enter(client, role); });
    routes.forRole(M_CatchFish::createVipRoom,
                   [&rooms](GameClient& client, RoleRecord& role, const catch_fish::CreateVipRoom& info) {
                       return rooms.createVip(client, role, info);
                   });
    routes.forRole(M_CatchFish::enterVipRoom,
                   [&rooms](GameClient& client, RoleRecord& role, const catch_fish::EnterVipRoom& info) {
                       return rooms.enterVip(client, role, info);
                   });
    routes.forRole(M_CatchFish::getVipRoomList, [&rooms](GameClient&, RoleRecord&, const NoBody&) {
        return Reply<catch_fish::VipRoomList>(rooms.vipRooms());
    });
    // The outer lambda is stored and captures only `state`; the inner one may capture everything
    // by reference because inRoom runs it before returning.
    routes.forRole(M_CatchFish::fire, [&state](GameClient&, RoleRecord& role, const catch_fish::FireInfo& fire) {
        return inRoom(state, role, [&](FishRoom& room) { return room.fire(role, fire); });
    });
    routes.forRole(M_CatchFish::hit, [&state](GameClient&, RoleRecord& role, const catch_fish::HitInfo& hits) {
        return inRoom(state, role, [&](FishRoom& room) {
            // The reply is a plain success for whatever hits were sent; only a role without a room
            // is refused.
            room.hit(role, hits);
            return Reply<NoBody>(NoBody{});
        });
    });
    routes.forRole(M_CatchFish::aim, [&state](GameClient&, RoleRecord& role, const catch_fish::AimInfo& aim) {
        // Checked before the room is looked up, so an aim without a target gets the argument error
        // even from a role in no room.
        if (!aim.has_object_id()) return Reply<NoBody>(refuse(SystemError::argument));
        return inRoom(state, role, [&](FishRoom& room) {
            room.aim(role.id, aim);
            return Reply<NoBody>(NoBody{});
        });
    });
    routes.forRole(M_CatchFish::stopAim, [&state](GameClient&, RoleRecord& role, const NoBody&) {
        return inRoom(state, role, [&](FishRoom& room) {
            room.stopAim(role.id);
            return Reply<NoBody>(NoBody{});
        });
    });
    routes.forRole(M_CatchFish::freeze, [&state](GameClient&, RoleRecord& role, const NoBody&) {
        // Freezing is asked of the room without naming the role, while crit below passes the
        // role's id.
        return inRoom(state, role, [](FishRoom& room) { return room.freeze(); });
    });
    routes.forRole(M_CatchFish::crit, [&state](GameClient&, RoleRecord& role, const NoBody&) {
        return inRoom(state, role, [&](FishRoom& room) { return room.crit(role.id); });
    });
}

}  // namespace ondavel
