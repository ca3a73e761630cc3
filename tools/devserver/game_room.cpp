// The fishing room: every role is seated alone in a public room of its own, opened when it first asks, with the
// cannon and gold it has; no arena match is running.
#include "app/messages/m_catch_fish.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {
namespace {

constexpr int32_t OWN_SEAT = 1;
constexpr int32_t MIN_GUN_LEVEL = 10;

}  // namespace

void addRoomRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_CatchFish::enterRoom, [&state](GameClient&, RoleRecord& role, const NoBody&) {
        catch_fish::RoomInfo room;
        room.set_room_id(role.id);
        room.set_cur_time(state.now());
        room.set_create_time(state.now());
        room.set_min_gun_level(MIN_GUN_LEVEL);
        room.set_total_player_count(1);
        auto& player = *room.add_players();
        player.set_role_id(role.id);
        player.set_pos(OWN_SEAT);
        player.set_gold(role.gold);
        player.set_gun_type(role.gun);
        player.set_gun_level(role.gunLevel);
        player.set_nickname(role.nickname);
        player.set_avatar(role.avatar);
        return Reply<catch_fish::RoomInfo>(room);
    });
    // No arena matches run here yet.
    routes.forRole(M_CatchFish::getDoingArena, [](GameClient&, RoleRecord&, const NoBody&) {
        return Reply<catch_fish::DoingArena>(catch_fish::DoingArena());
    });
}

}  // namespace ondavel
