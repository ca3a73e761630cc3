/*
 * Translates the room's records between protobuf and the model's structs. The reading functions
 * test the presence of the fields a record can't do without, since protobuf silently gives a
 * default for an unset one; the less important fields are taken as they read or get a fallback. A
 * broken element costs only itself: roomOf and fishesOf keep the good players and fishes around
 * it. The write functions check nothing and fill just the fields their request needs.
 */
#include "app/ctrls/catch_fish_wire.h"

#include "engine/core/log.h"
#include "proto/catch_fish.pb.h"

namespace ondavel::catchFishWire {
namespace {

// Seats are counted from 1, so this is also the highest valid seat number.
constexpr int SEAT_COUNT = 4;

// Converts a list in its order and leaves out the elements for which `convert` gives nullopt; the
// converter does the logging.
template <class List, class Convert>
auto convertAll(const List& list, Convert convert) {
    // The element type is taken from the optional that `convert` returns. decltype doesn't
    // evaluate its operand, so an empty list is not dereferenced here.
    std::vector<typename decltype(convert(*list.begin()))::value_type> out;
    for (const auto& item : list)
        if (auto converted = convert(item)) out.push_back(*std::move(converted));
    return out;
}

}  // namespace

std::optional<RoomInfo> roomOf(const catch_fish::RoomInfo& room) {
    // Without both times the whole room is refused, while a bad player or fish further down only
    // drops out of it.
    if (!room.has_cur_time() || !room.has_create_time()) {
        logWarning("a room came without its clock: ignored");
        return std::nullopt;
    }
    // minGunLevel stays nullopt when it is not sent, so a room without a minimum differs from one
    // with a minimum of 0.
    RoomInfo out{
        .curTime = room.cur_time(),
        .createTime = static_cast<double>(room.create_time()),
        .freezeTime = room.freeze_time(),
        .minGunLevel = room.has_min_gun_level() ? std::optional<int>(room.min_gun_level()) : std::nullopt,
        .totalPlayerCount = room.total_player_count(),
        .roomId = room.room_id(),
        .endTime = room.end_time(),
        .type = room.type(),
        .level = room.level(),
    };
    for (const auto& player : room.players())
        if (auto converted = playerOf(player)) {
            // The id is copied before the record is moved into the map.
            const int roleId = converted->roleId;
            // If a role comes twice, the later record replaces the earlier one; a plain insert
            // would keep the first.
            out.players.insert_or_assign(roleId, *std::move(converted));
        }
    out.fishes = convertAll(room.fishes(), fishOf);
    return out;
}

std::optional<PlayerInfo> playerOf(const catch_fish::PlayerInfo& player) {
    // Seats 1 and 4 pass, 0 and 5 are refused. An unset seat that reads as 0 fails the same range
    // test, so it needs no presence test of its own.
    if (!player.has_role_id() || player.pos() < 1 || player.pos() > SEAT_COUNT) {
        logWarning("a player of role {} came without a seat from 1 to 4: ignored", player.role_id());
        return std::nullopt;
    }
    // Only the aim keeps its absence, as nullopt, so that no aim is not mistaken for an aim at
    // fish 0.
    return PlayerInfo{
        .roleId = player.role_id(),
        .pos = player.pos(),
        .gold = player.gold(),
        .gunType = player.gun_type(),
        .gunLevel = player.gun_level(),
        .nickname = player.nickname(),
        .avatar = player.avatar(),
        .score = player.score(),
        .state = player.state(),
        .aimObjectId = player.has_aim_object_id() ? std::optional<int32_t>(player.aim_object_id()) : std::nullopt,
    };
}

std::optional<FishInfo> fishOf(const catch_fish::FishInfo& fish) {
    // The birth position, the rotation and the children are not required: they are taken as they
    // read, and the children may be empty.
    if (!fish.has_object_id() || !fish.has_type() || !fish.has_path_id() || !fish.has_born_time()) {
        logWarning("a fish {} came without its type, path or birth time: ignored", fish.object_id());
        return std::nullopt;
    }
    return FishInfo{
        .objectId = fish.object_id(),
        .type = fish.type(),
        .pathId = fish.path_id(),
        .bornX = fish.born_x(),
        .bornY = fish.born_y(),
        .rotation = fish.rotation(),
        .bornTime = fish.born_time(),
        .children = {fish.children().begin(), fish.children().end()},
    };
}

std::vector<FishInfo> fishesOf(const catch_fish::FishBornInfo& born) {
    return convertAll(born.fishes(), fishOf);
}

std::optional<FireInfo> fireOf(const catch_fish::FireInfo& fire) {
    // An angle of 0 is a valid shot, so presence is tested and not the value.
    if (!fire.has_role_id() || !fire.has_fire_angle() || !fire.has_fire_time()) {
        logWarning("a shot of role {} came without its angle or time: ignored", fire.role_id());
        return std::nullopt;
    }
    return FireInfo{.roleId = fire.role_id(), .fireAngle = fire.fire_angle(), .fireTime = fire.fire_time()};
}

std::optional<AimInfo> aimOf(const catch_fish::AimInfo& aim) {
    if (!aim.has_role_id() || !aim.has_object_id()) {
        logWarning("an aim of role {} came without its fish: ignored", aim.role_id());
        return std::nullopt;
    }
    return AimInfo{.roleId = aim.role_id(), .objectId = aim.object_id()};
}

std::optional<UpdateGunInfo> gunOf(const catch_fish::UpdateGunInfo& gun) {
    // A type or level of 0 passes; only a missing one is refused, since the default would look
    // like a real cannon.
    if (!gun.has_role_id() || !gun.has_gun_type() || !gun.has_gun_level()) {
        logWarning("a cannon change of role {} came without its cannon: ignored", gun.role_id());
        return std::nullopt;
    }
    return UpdateGunInfo{.roleId = gun.role_id(), .gunLevel = gun.gun_level(), .gunType = gun.gun_type()};
}

std::optional<HitResultInfo> hitResultOf(const catch_fish::HitResultInfo& hit) {
    // Without the shooter nothing can be assigned, so the whole record goes. A hit without its
    // fish is only skipped below: of three hits with a bad second one, the first and third remain.
    // If none remain, the record is still returned with an empty list.
    if (!hit.has_role_id()) {
        logWarning("hits came without their shooter: ignored");
        return std::nullopt;
    }
    HitResultInfo out{.roleId = hit.role_id()};
    for (const auto& one : hit.hits()) {
        if (!one.has_fish_id()) {
            logWarning("a hit of role {} came without its fish: skipped", hit.role_id());
            continue;
        }
        out.hits.push_back({.fishId = one.fish_id(),
                            .bulletType = one.bullet_type(),
                            .extraFishes = {one.extra_fishes().begin(), one.extra_fishes().end()}});
    }
    return out;
}

std::optional<DropInfo> dropOf(const catch_fish::DropInfo& drop) {
    if (!drop.has_role_id()) {
        logWarning("catches came without their catcher: ignored");
        return std::nullopt;
    }
    DropInfo out{.roleId = drop.role_id()};
    for (const auto& one : drop.drops()) {
        if (!one.has_fish_id()) {
            logWarning("a catch of role {} came without its fish: skipped", drop.role_id());
            continue;
        }
        // A catch sent without crit gets 1 instead of the field's default; a crit that was sent is
        // kept as it is, even a 0.
        out.drops.push_back({.fishId = one.fish_id(), .gold = one.gold(), .crit = one.has_crit() ? one.crit() : 1});
    }
    return out;
}

std::optional<TreasureDropInfo> treasureDropOf(const catch_fish::TreasureDropInfo& drop) {
    // The fish is not required: a drop without it passes, with fishId at the field's default.
    if (!drop.has_role_id() || !drop.has_treasure()) {
        logWarning("a card drop of role {} came without its cards: ignored", drop.role_id());
        return std::nullopt;
    }
    return TreasureDropInfo{.roleId = drop.role_id(), .fishId = drop.fish_id(), .treasure = drop.treasure()};
}

std::vector<VipRoomInfo> vipRoomsOf(const catch_fish::VipRoomList& list) {
    std::vector<VipRoomInfo> out;
    for (const auto& room : list.rooms()) {
        if (!room.has_room_id()) {
            logWarning("a private room came without its number: skipped");
            continue;
        }
        VipRoomInfo info{
            .roomId = room.room_id(), .minGunLevel = room.min_gun_level(), .hasPassword = room.has_password()};
        // Unlike playerOf, this refuses no one: the seat is passed on without a range test, and a
        // missing avatar becomes 1.
        for (const auto& player : room.players())
            info.players.push_back({.pos = player.pos(), .avatar = player.has_avatar() ? player.avatar() : 1});
        out.push_back(std::move(info));
    }
    return out;
}

void write(const FireInfo& fire, catch_fish::FireInfo& out) {
    // The wire takes a float, so the angle may lose some digits of the double. The role is not
    // written, although fireOf requires it in the shots that come in.
    out.set_fire_angle(static_cast<float>(fire.fireAngle));
    out.set_fire_time(fire.fireTime);
}

void write(const HitInfo& hit, catch_fish::HitInfo& out) {
    for (const BulletHit& one : hit.hits) {
        // add_hits returns a pointer to an element that `out` owns, so filling it through the
        // reference is enough. An empty report gives a body without hits.
        auto& added = *out.add_hits();
        added.set_bullet_id(one.bulletId);
        added.set_fish_id(one.fishId);
    }
}

void write(const UpdateGunInfo& gun, catch_fish::UpdateGunInfo& out) {
    // Unlike a shot, a cannon change names its role.
    out.set_role_id(gun.roleId);
    out.set_gun_level(gun.gunLevel);
    out.set_gun_type(gun.gunType);
}

void write(const CreateVipRoomInfo& info, catch_fish::CreateVipRoom& out) {
    // The password is written unconditionally, whatever it holds.
    out.set_password(info.password);
    out.set_min_gun_level(info.minGunLevel);
}

void write(const EnterVipRoomInfo& info, catch_fish::EnterVipRoom& out) {
    out.set_room_id(info.roomId);
    out.set_password(info.password);
}

}  // namespace ondavel::catchFishWire
