/*
 * Holds the current room with its players and turns server messages into events. setRoomInfo has
 * to come first: without a room, player lookups give null and most handlers return early. It also
 * settles the own seat, the half turn of the board and the clock offset, on which the later seat,
 * angle and time calculations rest. The own player's shots are announced at once, while those of
 * others queue in their player's record until update releases them.
 */
#include "app/models/catch_fish/catch_fish_model.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "config/fish_path.h"
#include "config/gun.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

constexpr int TOP_SEAT_COUNT = 2;

// A fresh record keeps nothing of an earlier life of the player in the room.
void restartShots(PlayerInfo& player) {
    // Ids start at 1, which keeps them apart from the 0 that getNextBulletId returns for an
    // unknown player.
    player.nextBulletId = 1;
    player.lastestFireTime = 0;
    player.fireInfos.clear();
}

}  // namespace

double CatchFishModel::deviceNow() {
    constexpr double millisPerSecond = 1000;
    return static_cast<double>(engine().clock().epochMillis()) / millisPerSecond;
}

void CatchFishModel::setRoomInfo(RoomInfo room) {
    for (auto& [roleId, player] : room.players) restartShots(player);
    _selfRoleId = ctrls().get<RoleCtrl>().getModel().getRoleId();
    // Cleared first, so that a room without an own seat does not inherit the turn of the room
    // before.
    _rotate = false;
    _room = std::move(room);
    if (const PlayerInfo* self = getPlayerInfo(_selfRoleId)) {
        // Has to be set before the next line, because getViewPosOfPlayer reads it: seat 2 turns
        // the board and is then shown at position 4.
        _rotate = self->pos <= TOP_SEAT_COUNT;
        _selfViewPos = getViewPosOfPlayer(self->pos);
    } else {
        logWarning("the room {} has no seat for the own role {}", _room->roomId, _selfRoleId);
        _selfViewPos = 0;
    }
    // With the device at 1005 and the server at 1000 the offset is 5; getNowTime subtracts it to
    // get back to server time.
    _diffTimeToServer = deviceNow() - _room->curTime;
}

const PlayerInfo* CatchFishModel::getPlayerInfo(int32_t roleId) const {
    if (!_room) return nullptr;
    auto it = _room->players.find(roleId);
    return it == _room->players.end() ? nullptr : &it->second;
}

PlayerInfo* CatchFishModel::getPlayerInfo(int32_t roleId) {
    // Reuses the const lookup; the cast is allowed because this overload runs on a non-const
    // object.
    return const_cast<PlayerInfo*>(std::as_const(*this).getPlayerInfo(roleId));
}

int CatchFishModel::getViewPosOfPlayer(int pos) const {
    if (!_rotate || pos < 1 || pos > SEAT_COUNT) return pos;
    // 1 <-> 3 and 2 <-> 4: the seat across the board.
    return pos <= TOP_SEAT_COUNT ? pos + TOP_SEAT_COUNT : pos - TOP_SEAT_COUNT;
}

int CatchFishModel::getMinGunLevel() const {
    return _room && _room->minGunLevel ? *_room->minGunLevel : DEFAULT_MIN_GUN_LEVEL;
}

double CatchFishModel::getNowTime() const {
    if (!_room) return 0;
    // Seconds since the room was created, by the server's clock: device 1012, offset 5 and
    // creation at 900 give 107.
    return deviceNow() - _diffTimeToServer - _room->createTime;
}

int CatchFishModel::getNextBulletId(int32_t roleId) {
    PlayerInfo* player = getPlayerInfo(roleId);
    if (!player) return 0;
    return player->nextBulletId++;
}

void CatchFishModel::onFireFailure() {
    // Gives back the id of the shot that failed, so the next shot uses it again; the test keeps
    // the counter from falling below 1.
    if (PlayerInfo* self = getPlayerInfo(_selfRoleId); self && self->nextBulletId > 1) --self->nextBulletId;
}

const Vec2& CatchFishModel::selfViewGunPos() const {
    // Without a seat of its own the player is taken to sit at the bottom right.
    constexpr int fallbackSeat = 3;
    const int seat = _selfViewPos >= 1 && _selfViewPos <= SEAT_COUNT ? _selfViewPos : fallbackSeat;
    return GUN_POS[seat - 1];
}

double CatchFishModel::getFireAngle(double x, double y) const {
    const Vec2& gun = selfViewGunPos();
    // Screen y grows downward, so it is negated: a point straight above the gun gives π/2.
    const double angle = std::atan2(-(y - gun.y), x - gun.x);
    // On a turned board the view is half a turn away from board space, so aiming up on the screen,
    // π/2, becomes 3π/2.
    return _rotate ? angle + std::numbers::pi : angle;
}

Vec2 CatchFishModel::getFireStartPosition(int32_t roleId, double angle) const {
    const PlayerInfo* player = getPlayerInfo(roleId);
    if (!player || player->pos < 1 || player->pos > SEAT_COUNT) return {};
    const Vec2& seat = GUN_POS[player->pos - 1];
    // One unit from the gun along the angle. This uses the real seat, not the view position, so
    // the result is in board space.
    return {seat.x + static_cast<float>(std::cos(angle)), seat.y - static_cast<float>(std::sin(angle))};
}

double CatchFishModel::getFireDistance(double x, double y) const {
    const Vec2& gun = selfViewGunPos();
    return std::hypot(x - gun.x, y - gun.y);
}

double CatchFishModel::getFireInterval() const {
    constexpr double millisPerSecond = 1000;
    const PlayerInfo* self = getSelfPlayer();
    const Gun* gun = self ? _C<Gun>().find(self->gunType) : nullptr;
    return gun ? gun->fireInterval / millisPerSecond : 0;
}

bool CatchFishModel::canFire() const {
    const PlayerInfo* self = getSelfPlayer();
    const Gun* gun = self ? _C<Gun>().find(self->gunType) : nullptr;
    // The cost is widened before the multiplication so that the product is computed in 64 bits. A
    // cost of 2 at level 50 needs 100 gold.
    return gun && self->gold >= static_cast<int64_t>(gun->cost) * self->gunLevel;
}

void CatchFishModel::setToAim(bool toAim) {
    _toAim = toAim;
    dispatchEvent(EVENT_SET_AIM, toAim);
}

void CatchFishModel::setAutoFire(bool autoFire) {
    _autoFire = autoFire;
    dispatchEvent(EVENT_AUTO_FIRE, autoFire);
}

void CatchFishModel::setVipRoomList(std::vector<VipRoomInfo> rooms) {
    _vipRooms = std::move(rooms);
    dispatchEvent(EVENT_VIP_ROOM_DATA);
}

void CatchFishModel::update() {
    if (!_room) return;
    const double now = deviceNow();
    // Listeners may change the room: each player is looked up again after a dispatch.
    std::vector<int32_t> waiting;
    // Roles are collected first because a dispatch inside this loop could change the map being
    // walked.
    for (const auto& [roleId, player] : _room->players)
        if (roleId != _selfRoleId && !player.fireInfos.empty()) waiting.push_back(roleId);
    for (int32_t roleId : waiting) {
        PlayerInfo* player = getPlayerInfo(roleId);
        // At most one shot per player leaves in a call, so shots that arrived together are spread
        // out: five of them take at least 0.4 seconds.
        if (!player || player->fireInfos.empty() || now - player->lastestFireTime <= CatchFishConst::MIN_FIRE_INTERVAL)
            continue;
        player->lastestFireTime = now;
        // Copied and taken off the queue before the dispatch, since a listener may remove the
        // player and the queue with it.
        const FireInfo fire = player->fireInfos.front();
        player->fireInfos.pop_front();
        dispatchEvent(EVENT_FIRE, fire);
    }
}

void CatchFishModel::onPlayerEnter(PlayerInfo player) {
    if (!_room) return;
    restartShots(player);
    const int32_t roleId = player.roleId;
    // A role that enters again replaces its old record, along with any shots still queued there.
    _room->players.insert_or_assign(roleId, std::move(player));
    // A copy: a listener may change the room.
    const PlayerInfo entered = _room->players.at(roleId);
    dispatchEvent(EVENT_PLAYER_ENTER, entered);
}

void CatchFishModel::onPlayerLeave(int32_t roleId) {
    if (!getPlayerInfo(roleId)) return;
    // Sent before the erase, so listeners can still look up the leaving player.
    dispatchEvent(EVENT_PLAYER_LEAVE, roleId);
    // The room is tested again because a listener may have changed it.
    if (_room) _room->players.erase(roleId);
}

void CatchFishModel::onFire(const FireInfo& fire) {
    // A NaN time would pass the age test below, as comparisons with NaN are false.
    if (!std::isfinite(fire.fireAngle) || !std::isfinite(fire.fireTime)) {
        logWarning("a shot of role {} without a finite angle or time: ignored", fire.roleId);
        return;
    }
    // At room time 50 a shot fired at 29 is 21 seconds old and is dropped.
    if (getNowTime() - fire.fireTime > CatchFishConst::MAX_BULLET_ALIVE_TIME) return;
    PlayerInfo* player = getPlayerInfo(fire.roleId);
    if (!player) return;
    if (isMe(fire.roleId)) return dispatchEvent(EVENT_FIRE, fire);
    // Waits here for update, which keeps the minimum interval between a player's shots.
    player->fireInfos.push_back(fire);
}

void CatchFishModel::onAim(const AimInfo& aim) {
    if (PlayerInfo* player = getPlayerInfo(aim.roleId)) player->aimObjectId = aim.objectId;
    dispatchEvent(EVENT_AIM, aim);
}

void CatchFishModel::onStopAim(int32_t roleId) {
    if (PlayerInfo* player = getPlayerInfo(roleId)) player->aimObjectId.reset();
    dispatchEvent(EVENT_STOP_AIM, roleId);
}

void CatchFishModel::onUpdateGun(const UpdateGunInfo& gun) {
    PlayerInfo* player = getPlayerInfo(gun.roleId);
    if (!player) return;
    player->gunType = gun.gunType;
    player->gunLevel = gun.gunLevel;
    dispatchEvent(EVENT_UPDATE_GUN, gun);
}

void CatchFishModel::onDrop(const DropInfo& drop) {
    if (getPlayerInfo(drop.roleId)) dispatchEvent(EVENT_DROP, drop);
}

void CatchFishModel::onTotalPlayerUpdate(int count) {
    // In a VIP room the count is ignored and the stored total stays as it is.
    if (!_room || isVipRoom()) return;
    _room->totalPlayerCount = count;
    dispatchEvent(EVENT_TOTAL_PLAYER_UPDATE, count);
}

void CatchFishModel::onPlayerGoldUpdate(int32_t roleId, int64_t gold) {
    PlayerInfo* player = getPlayerInfo(roleId);
    if (!player) return;
    // Taken before the stored gold is overwritten: going from 500 to 420 reports -80.
    const GoldChange change{.roleId = roleId, .add = gold - player->gold};
    player->gold = gold;
    // The role's own model is updated before the event, so listeners find the same gold in both
    // places.
    if (isMe(roleId)) ctrls().get<RoleCtrl>().getModel().setGold(gold);
    dispatchEvent(EVENT_PLAYER_GOLD_UPDATE, change);
}

void CatchFishModel::onFreeze(const FreezeInfo& freeze) {
    if (_room) _room->freezeTime = freeze.freezeTime;
    dispatchEvent(EVENT_ENTER_FROZEN, freeze);
}

void CatchFishModel::onUnfreeze() {
    if (_room) _room->freezeTime = 0;
    dispatchEvent(EVENT_CANCEL_FROZEN);
}

double CatchFishModel::getPathTimeLen(int pathId) const {
    const FishPath* path = _C<FishPath>().find(pathId);
    // An unknown path has length 0.
    return path ? path->path.timeLen() : 0;
}

std::shared_ptr<BezierChain> CatchFishModel::getPathObject(int pathId) const {
    // Null means that no chain was set for this path; the lookup does not create one.
    auto it = _pathObjects.find(pathId);
    return it == _pathObjects.end() ? nullptr : it->second;
}

void CatchFishModel::setPathObject(int pathId, std::shared_ptr<BezierChain> chain) {
    // Replaces an earlier chain; whoever still shares the old one keeps it alive.
    _pathObjects[pathId] = std::move(chain);
}

}  // namespace ondavel
