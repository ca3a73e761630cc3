#pragma once

#include <optional>
#include <vector>

#include "app/models/catch_fish/aim_info.h"
#include "app/models/catch_fish/create_vip_room_info.h"
#include "app/models/catch_fish/drop_info.h"
#include "app/models/catch_fish/enter_vip_room_info.h"
#include "app/models/catch_fish/fire_info.h"
#include "app/models/catch_fish/fish_info.h"
#include "app/models/catch_fish/hit_info.h"
#include "app/models/catch_fish/hit_result_info.h"
#include "app/models/catch_fish/player_info.h"
#include "app/models/catch_fish/room_info.h"
#include "app/models/catch_fish/treasure_drop_info.h"
#include "app/models/catch_fish/update_gun_info.h"
#include "app/models/catch_fish/vip_room_info.h"

namespace catch_fish {
class AimInfo;
class CreateVipRoom;
class DropInfo;
class EnterVipRoom;
class FireInfo;
class FishBornInfo;
class FishInfo;
class HitInfo;
class HitResultInfo;
class PlayerInfo;
class RoomInfo;
class TreasureDropInfo;
class UpdateGunInfo;
class VipRoomList;
}  // namespace catch_fish

// The room's records between the wire and the room model. What the server sends is checked here: a record without
// the id or seat it is known by is logged in one line and skipped (nullopt), and so is an element of a list.
namespace ondavel::catchFishWire {

std::optional<RoomInfo> roomOf(const catch_fish::RoomInfo& room);
std::optional<PlayerInfo> playerOf(const catch_fish::PlayerInfo& player);
std::optional<FishInfo> fishOf(const catch_fish::FishInfo& fish);
std::vector<FishInfo> fishesOf(const catch_fish::FishBornInfo& born);
std::optional<FireInfo> fireOf(const catch_fish::FireInfo& fire);
std::optional<AimInfo> aimOf(const catch_fish::AimInfo& aim);
std::optional<UpdateGunInfo> gunOf(const catch_fish::UpdateGunInfo& gun);
std::optional<HitResultInfo> hitResultOf(const catch_fish::HitResultInfo& hit);
std::optional<DropInfo> dropOf(const catch_fish::DropInfo& drop);
std::optional<TreasureDropInfo> treasureDropOf(const catch_fish::TreasureDropInfo& drop);
std::vector<VipRoomInfo> vipRoomsOf(const catch_fish::VipRoomList& list);

void write(const FireInfo& fire, catch_fish::FireInfo& out);
void write(const HitInfo& hit, catch_fish::HitInfo& out);
void write(const UpdateGunInfo& gun, catch_fish::UpdateGunInfo& out);
void write(const CreateVipRoomInfo& info, catch_fish::CreateVipRoom& out);
void write(const EnterVipRoomInfo& info, catch_fish::EnterVipRoom& out);

}  // namespace ondavel::catchFishWire
