#pragma once

#include <cstdint>

#include "lib/session/message_handle.h"

namespace catch_fish {
class AimInfo;
class ArenaGoldInfo;
class ArenaOver;
class ArenaRequest;
class ArenaResults;
class ArenaRoom;
class ArenaRoomList;
class CreateVipRoom;
class DoingArena;
class DropInfo;
class EnterVipRoom;
class FireInfo;
class FishBornInfo;
class FreezeInfo;
class GoldUpdateInfo;
class HitInfo;
class HitResultInfo;
class PlayerInfo;
class PlayerStateInfo;
class RoomInfo;
class TreasureDropInfo;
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
inline constexpr Request<NoBody, NoBody> stopAim{0x0208};
inline constexpr Request<catch_fish::CreateVipRoom, catch_fish::RoomInfo> createVipRoom{0x0209};
inline constexpr Request<catch_fish::EnterVipRoom, catch_fish::RoomInfo> enterVipRoom{0x020a};
// The skills of the freeze and the berserk cannon.
inline constexpr Request<NoBody, NoBody> freeze{0x020b};
inline constexpr Request<NoBody, NoBody> crit{0x020c};

// The room's pushes, which the fishing controller holds until its scene is drawn.
inline constexpr Push<catch_fish::PlayerInfo> onPlayerEnter{0x0210};
// The body of these two is the role id.
inline constexpr Push<int32_t> onPlayerLeave{0x0211};
inline constexpr Push<catch_fish::FishBornInfo> onFishBorn{0x0212};
// Another player's shot; a player never hears his own.
inline constexpr Push<catch_fish::FireInfo> onFire{0x0213};
inline constexpr Push<catch_fish::HitResultInfo> onHit{0x0214};
inline constexpr Push<catch_fish::AimInfo> onAim{0x0215};
inline constexpr Push<int32_t> onStopAim{0x0216};
inline constexpr Push<catch_fish::UpdateGunInfo> onUpdateGun{0x0217};
inline constexpr Push<catch_fish::DropInfo> onDrop{0x0218};
// The body is the count of players in the public rooms.
inline constexpr Push<int32_t> onTotalPlayerUpdate{0x0219};
// A fish tide: the room clears for a wave.
inline constexpr Push<NoBody> onFishStrikes{0x021a};
inline constexpr Push<catch_fish::GoldUpdateInfo> onPlayerGoldUpdate{0x021b};
inline constexpr Push<catch_fish::TreasureDropInfo> onDropThreasure{0x021c};
inline constexpr Push<catch_fish::FreezeInfo> onFreeze{0x021d};
inline constexpr Push<NoBody> onUnfreeze{0x021e};
// Shots cost half for a while.
inline constexpr Push<NoBody> onJieNeng{0x021f};

// The arena. The replies of create and join, and the bodies of enter, give-up and the start push, are room numbers.
inline constexpr Request<NoBody, catch_fish::ArenaRoomList> getArenaList{0x0220};
inline constexpr Request<catch_fish::ArenaRequest, int32_t> createArena{0x0221};
inline constexpr Request<catch_fish::ArenaRequest, int32_t> joinArena{0x0222};
inline constexpr Request<NoBody, NoBody> cancelJoinArena{0x0223};
// Answered with the match's room, in which the player then plays.
inline constexpr Request<int32_t, catch_fish::RoomInfo> enterArena{0x0224};
inline constexpr Request<NoBody, catch_fish::ArenaResults> getArenaResults{0x0225};
inline constexpr Request<int32_t, NoBody> giveUpArena{0x0226};
// A room's members changed; a room without members is gone from the list.
inline constexpr Push<catch_fish::ArenaRoom> onJoinArenaInfoUpdate{0x0227};
inline constexpr Push<int32_t> onArenaBegin{0x0228};
// The match pushes, which the arena holds from the start countdown until its scene is built.
inline constexpr Push<catch_fish::ArenaOver> onArenaOver{0x0229};
inline constexpr Push<catch_fish::PlayerStateInfo> onPlayerStateUpdate{0x022a};
inline constexpr Push<catch_fish::ArenaGoldInfo> onArenaGoldUpdate{0x022b};
}  // namespace M_CatchFish

void addCatchFishMessages(Catalogue& catalogue);

}  // namespace ondavel
