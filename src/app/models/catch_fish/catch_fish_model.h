#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/catch_fish/aim_info.h"
#include "app/models/catch_fish/catch_fish_const.h"
#include "app/models/catch_fish/drop_info.h"
#include "app/models/catch_fish/fire_info.h"
#include "app/models/catch_fish/fish_info.h"
#include "app/models/catch_fish/freeze_info.h"
#include "app/models/catch_fish/gold_change.h"
#include "app/models/catch_fish/hit_result_info.h"
#include "app/models/catch_fish/play_award_info.h"
#include "app/models/catch_fish/player_info.h"
#include "app/models/catch_fish/room_info.h"
#include "app/models/catch_fish/treasure_drop_info.h"
#include "app/models/catch_fish/update_gun_info.h"
#include "app/models/catch_fish/vip_room_info.h"
#include "app/models/model_base.h"
#include "engine/core/types.h"
#include "lib/curves/bezier_chain.h"

namespace ondavel {

// The state of the room the player sits in, kept current by the room's pushes and handed on as events. One model
// per room: a room change makes a new one.
//
// Board space is 1024x576 with y down; angles are radians counter-clockwise with y up. A player in seat 1 or 2 sees
// the board turned half a turn, so that his own cannon is at the bottom: his view seats are the seats turned. The
// room clock counts seconds since the room's creation in server time.
class CatchFishModel : public ModelBase {
public:
    static constexpr ModelEvent<PlayerInfo> EVENT_PLAYER_ENTER{"EVENT_PLAYER_ENTER"};
    // The role id; the leaver is still in the room while it is told.
    static constexpr ModelEvent<int32_t> EVENT_PLAYER_LEAVE{"EVENT_PLAYER_LEAVE"};
    static constexpr ModelEvent<std::vector<FishInfo>> EVENT_FISH_BORN{"EVENT_FISH_BORN"};
    static constexpr ModelEvent<FireInfo> EVENT_FIRE{"EVENT_FIRE"};
    static constexpr ModelEvent<AimInfo> EVENT_AIM{"EVENT_AIM"};
    // The role id; it may name a role that is not in the room.
    static constexpr ModelEvent<int32_t> EVENT_STOP_AIM{"EVENT_STOP_AIM"};
    static constexpr ModelEvent<UpdateGunInfo> EVENT_UPDATE_GUN{"EVENT_UPDATE_GUN"};
    static constexpr ModelEvent<DropInfo> EVENT_DROP{"EVENT_DROP"};
    static constexpr ModelEvent<TreasureDropInfo> EVENT_DROP_TREASURE{"EVENT_DROP_TREASURE"};
    static constexpr ModelEvent<int> EVENT_TOTAL_PLAYER_UPDATE{"EVENT_TOTAL_PLAYER_UPDATE"};
    static constexpr ModelEvent<HitResultInfo> EVENT_HIT{"EVENT_HIT"};
    static constexpr ModelEvent<> EVENT_FISH_STRIKES{"EVENT_FISH_STRIKES"};
    static constexpr ModelEvent<bool> EVENT_AUTO_FIRE{"EVENT_AUTO_FIRE"};
    static constexpr ModelEvent<bool> EVENT_SET_AIM{"EVENT_SET_AIM"};
    // The scene, at the end of every touch on the board.
    static constexpr ModelEvent<> EVENT_TOUCH_FISH_VIEW{"EVENT_TOUCH_FISH_VIEW"};
    static constexpr ModelEvent<PlayAwardInfo> EVENT_PLAY_AWARD{"EVENT_PLAY_AWARD"};
    static constexpr ModelEvent<GoldChange> EVENT_PLAYER_GOLD_UPDATE{"EVENT_PLAYER_GOLD_UPDATE"};
    static constexpr ModelEvent<> EVENT_VIP_ROOM_DATA{"EVENT_VIP_ROOM_DATA"};
    static constexpr ModelEvent<> EVENT_UPDATE_SCORE{"EVENT_UPDATE_SCORE"};
    static constexpr ModelEvent<> EVENT_HIDE_MENU{"EVENT_HIDE_MENU"};
    static constexpr ModelEvent<> EVENT_USE_FROZEN_SUC{"EVENT_USE_FROZEN_SUC"};
    static constexpr ModelEvent<FreezeInfo> EVENT_ENTER_FROZEN{"EVENT_ENTER_FROZEN"};
    static constexpr ModelEvent<> EVENT_CANCEL_FROZEN{"EVENT_CANCEL_FROZEN"};
    static constexpr ModelEvent<> EVENT_USE_CRIT_SUC{"EVENT_USE_CRIT_SUC"};
    static constexpr ModelEvent<> EVENT_ENTER_CRIT{"EVENT_ENTER_CRIT"};
    static constexpr ModelEvent<> EVENT_CANCEL_CRIT{"EVENT_CANCEL_CRIT"};
    static constexpr ModelEvent<> EVENT_JIE_NENG{"EVENT_JIE_NENG"};

    static constexpr int SEAT_COUNT = 4;
    // The cannon of each seat (index seat - 1) in board space: seats 1 and 2 on the top edge, 3 and 4 on the bottom.
    static constexpr std::array<Vec2, SEAT_COUNT> GUN_POS{Vec2{300, 0}, Vec2{724, 0}, Vec2{724, 576}, Vec2{300, 576}};
    static constexpr int DEFAULT_MIN_GUN_LEVEL = 10;

    // Keeps `room`: its players restart their bullet numbers and shot queues, the own player (the role model's)
    // decides whether the board is turned, and the server-time offset is taken from the device clock now.
    void setRoomInfo(RoomInfo room);
    // The room as stored and kept since; null before the first.
    const RoomInfo* getRoomInfo() const { return _room ? &*_room : nullptr; }
    // A player of the room; null for a role that is not in it.
    const PlayerInfo* getPlayerInfo(int32_t roleId) const;
    PlayerInfo* getPlayerInfo(int32_t roleId);
    // The own player; null before a room with him is stored.
    const PlayerInfo* getSelfPlayer() const { return getPlayerInfo(_selfRoleId); }
    bool isMe(int32_t roleId) const { return _room && roleId == _selfRoleId; }
    bool isRotate() const { return _rotate; }
    // The own seat as drawn here: always 3 or 4 once a room is stored.
    int getSelfViewPos() const { return _selfViewPos; }
    // Seat `pos` as drawn on this client: turned half a turn on a turned board. A number that is no seat stays.
    int getViewPosOfPlayer(int pos) const;
    int getMinGunLevel() const;

    // The room clock: seconds, with a fraction, since the room's creation in server time.
    double getNowTime() const;
    // The device clock minus the server's, in seconds, as measured when the room was stored.
    double getDiffTimeToServer() const { return _diffTimeToServer; }
    bool isFrozen() const { return getFreezeTime() > 0; }
    // Room-clock hundredths of a second at which the running freeze began; 0 when none runs.
    int64_t getFreezeTime() const { return _room ? _room->freezeTime : 0; }

    // The number of the player's next bullet, which is used up. 0 for a role that is not in the room.
    int getNextBulletId(int32_t roleId);
    // The server refused the own last shot: its number goes to the next one.
    void onFireFailure();

    // The board-space angle of a shot from the own cannon towards screen point (x, y), in board units with y down.
    double getFireAngle(double x, double y) const;
    // Where a bullet of the player's cannon starts, in board space: one unit along the shot from the seat.
    Vec2 getFireStartPosition(int32_t roleId, double angle) const;
    // The distance on the screen from the own cannon to (x, y).
    double getFireDistance(double x, double y) const;
    // Seconds between the own held, aimed or automatic shots; 0 without a gun row.
    double getFireInterval() const;
    // The own gold covers a shot of the own cannon at its level.
    bool canFire() const;

    void setSwitching(bool switching) { _switching = switching; }
    bool isSwitching() const { return _switching; }
    void setToAim(bool toAim);
    bool isToAim() const { return _toAim; }
    void setAutoFire(bool autoFire);
    bool isAutoFire() const { return _autoFire; }
    void setCatchType(CatchFishConst::CatchType type) { _catchType = type; }
    CatchFishConst::CatchType getCatchType() const { return _catchType; }
    void setVipRoomList(std::vector<VipRoomInfo> rooms);
    const std::vector<VipRoomInfo>& getVipRoomList() const { return _vipRooms; }
    // The private room the player is in; none in a public or arena room.
    void setVipRoomId(std::optional<int32_t> roomId) { _vipRoomId = roomId; }
    std::optional<int32_t> getVipRoomId() const { return _vipRoomId; }
    bool isVipRoom() const { return _vipRoomId.has_value(); }

    // Shows at most one queued shot of each other player a frame, each at least MIN_FIRE_INTERVAL after his last.
    void update();
    void useFrozenSuc() { dispatchEvent(EVENT_USE_FROZEN_SUC); }
    void useCritSuc() { dispatchEvent(EVENT_USE_CRIT_SUC); }

    // The room's pushes, and the own shot and aim, which the scene hands in as if pushed.
    void onPlayerEnter(PlayerInfo player);
    void onPlayerLeave(int32_t roleId);
    void onFishBorn(const std::vector<FishInfo>& fishes) { dispatchEvent(EVENT_FISH_BORN, fishes); }
    // A shot older than MAX_BULLET_ALIVE_TIME, or of a role not in the room, is dropped; the own shot is shown at
    // once, another player's queued.
    void onFire(const FireInfo& fire);
    void onHit(const HitResultInfo& hit) { dispatchEvent(EVENT_HIT, hit); }
    void onAim(const AimInfo& aim);
    void onStopAim(int32_t roleId);
    void onUpdateGun(const UpdateGunInfo& gun);
    void onDrop(const DropInfo& drop);
    void onTotalPlayerUpdate(int count);
    void onFishStrikes() { dispatchEvent(EVENT_FISH_STRIKES); }
    // Moves the player's balance to the server's, and the role's for the own player.
    void onPlayerGoldUpdate(int32_t roleId, int64_t gold);
    void onDropThreasure(const TreasureDropInfo& drop) { dispatchEvent(EVENT_DROP_TREASURE, drop); }
    void onFreeze(const FreezeInfo& freeze);
    void onUnfreeze();
    void onJieNeng() { dispatchEvent(EVENT_JIE_NENG); }

    // The duration of a path in seconds: the sum of its segment times; 0 for an id the path table lacks.
    double getPathTimeLen(int pathId) const;
    // The store of path chains, by path id, that the fish of one path in this room share; null for one not stored.
    std::shared_ptr<BezierChain> getPathObject(int pathId) const;
    void setPathObject(int pathId, std::shared_ptr<BezierChain> chain);

private:
    // The device clock, in seconds since the epoch with a fraction.
    static double deviceNow();
    const Vec2& selfViewGunPos() const;

    std::optional<RoomInfo> _room;
    int32_t _selfRoleId = 0;
    bool _rotate = false;
    int _selfViewPos = 0;
    double _diffTimeToServer = 0;
    bool _switching = false;
    std::map<int, std::shared_ptr<BezierChain>> _pathObjects;
    bool _toAim = false;
    bool _autoFire = false;
    CatchFishConst::CatchType _catchType = CatchFishConst::CatchType::NORMAL;
    std::vector<VipRoomInfo> _vipRooms;
    std::optional<int32_t> _vipRoomId;
};

}  // namespace ondavel
