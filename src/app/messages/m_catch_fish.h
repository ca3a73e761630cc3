#pragma once

#include "lib/session/message_handle.h"

namespace catch_fish {
class AimInfo;
class DoingArena;
class FireInfo;
class HitInfo;
class RoomInfo;
class UpdateGunInfo;
class VipRoomList;
}  // namespace catch_fish

namespace ondavel {

class Catalogue;

namespace M_CatchFish {
inline constexpr Request<NoBody, catch_fish::RoomInfo> enterRoom{0x0201};
inline constexpr Request<catch_fish::FireInfo, NoBody> fire{0x0202};
inline constexpr Request<catch_fish::HitInfo, NoBody> hit{0x0203};
inline constexpr Request<catch_fish::AimInfo, NoBody> aim{0x0204};
inline constexpr Request<catch_fish::UpdateGunInfo, NoBody> updateGun{0x0205};
inline constexpr Request<NoBody, catch_fish::VipRoomList> getVipRoomList{0x0206};
// The arena match the player is in, asked at login.
inline constexpr Request<NoBody, catch_fish::DoingArena> getDoingArena{0x0207};
}  // namespace M_CatchFish

void addCatchFishMessages(Catalogue& catalogue);

}  // namespace ondavel
