/*
 * Runs one fishing room: who sits where, which fish swim, which shots are in flight, and what
 * everyone is told about it. Players' requests change the seats at once and are pushed to the
 * room, while tick() advances freezes, bombs, spawning and robots, and drops what has expired. The
 * spawner, the robots and the catches are separate helpers that are handed the room and act on it.
 * Times count from the room's creation, in seconds for shots and effects and in ticks for fish. In
 * an arena match bullets and a score stand in for the wallet, so the gold methods branch on
 * _match.
 */
#include "devserver/fish_room.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/errors/catch_fish_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_catch_fish.h"
#include "app/models/catch_fish/catch_fish_const.h"
#include "config/gun.h"
#include "devserver/role_record.h"
#include "devserver/roles.h"
#include "devserver/room_catches.h"
#include "devserver/room_robots.h"
#include "devserver/room_spawner.h"
#include "devserver/room_tables.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {
namespace {

// A public room lets cannons from this multiplier up.
constexpr int PUBLIC_MIN_GUN_LEVEL = 10;
constexpr double FREEZE_SECONDS = 10;
constexpr double CRIT_SECONDS = 5;
// Long enough for every client to have the bomb on its board before it goes off.
constexpr double BOMB_DELAY = 1.5;
// A shot this soon after the seat's last one is refused while the cannon cools, and still numbered.
constexpr double COOLING_SECONDS = 0.08;
// As long as a client shows a shot.
constexpr double BULLET_SECONDS = 20;
// Catches and shots only mark a seat's gold as changed; tick() sends the new totals at most this
// often.
constexpr double GOLD_TELL_SECONDS = 0.5;
// Both a new robot's purse and the amount it is refilled to when it cannot pay for a shot.
constexpr int64_t ROBOT_GOLD = 1'000'000;
// Indexed by seat position minus one, so there must be a name for every seat: position 1 takes the
// first.
constexpr std::array<const char*, 4> ROBOT_NAMES{"海鸥", "珊瑚", "浪花", "贝壳"};
constexpr std::array<int, 4> ROBOT_LEVELS{10, 20, 50, 100};

void describe(const FishRoom::Fish& fish, catch_fish::FishInfo& out) {
    out.set_object_id(fish.objectId);
    out.set_type(fish.type);
    out.set_path_id(fish.pathId);
    out.set_born_x(fish.bornX);
    out.set_born_y(fish.bornY);
    out.set_rotation(0);
    out.set_born_time(fish.bornTime);
    for (int32_t child : fish.children) out.add_children(child);
}

}  // namespace

// _createTime is computed by calling _now, so _now has to be declared before it in the class. It
// is rounded down to a whole second: a room made at 100.7 stores 100 and its clock starts at 0.7.
FishRoom::FishRoom(int32_t id, std::optional<Privacy> privacy, Now now, Deliver deliver, RoomTables& tables,
                   Roles& roles, Random& random)
    : _id(id),
      _privacy(std::move(privacy)),
      _now(std::move(now)),
      _deliver(std::move(deliver)),
      _tables(tables),
      _roles(roles),
      _random(random),
      _createTime(static_cast<int64_t>(std::floor(_now()))),
      _spawner(std::make_unique<RoomSpawner>()),
      _robots(std::make_unique<RoomRobots>()),
      _catches(std::make_unique<RoomCatches>()) {}

// Defined here, where the helper types are complete, because unique_ptr needs the full type to
// delete its object.
FishRoom::~FishRoom() = default;

int FishRoom::players() const {
    int count = 0;
    for (const auto& [pos, seat] : _seats) count += seat.robot ? 0 : 1;
    return count;
}

double FishRoom::clock() const {
    return _now() - static_cast<double>(_createTime);
}

int64_t FishRoom::ticks() const {
    return static_cast<int64_t>(std::floor(clock() * TICKS));
}

// Finds robots as well as players. The pointer goes into _seats, so it is dead once leave() has
// removed that seat.
FishRoom::Seat* FishRoom::seatOf(int32_t roleId) {
    for (auto& [pos, seat] : _seats)
        if (seat.roleId == roleId) return &seat;
    return nullptr;
}

// Robots search the seat order from its end and players from its start, so robots take first the
// seats that players would be given last.
std::optional<int> FishRoom::freeSeat(bool robot) const {
    for (std::size_t i = 0; i < SEAT_ORDER.size(); ++i) {
        const int pos = SEAT_ORDER[robot ? SEAT_ORDER.size() - 1 - i : i];
        if (!_seats.contains(pos)) return pos;
    }
    return std::nullopt;
}

namespace {

// Score and state are left unset for a seat whose state is 0. The aim is sent only while there is
// one, so a newcomer learns of aims that began before he came.
void describe(const FishRoom::Seat& seat, int64_t gold, catch_fish::PlayerInfo& out) {
    if (seat.state != 0) {
        out.set_score(seat.score);
        out.set_state(seat.state);
    }
    out.set_role_id(seat.roleId);
    out.set_pos(seat.pos);
    out.set_gold(gold);
    out.set_gun_type(seat.gunType);
    out.set_gun_level(seat.gunLevel);
    out.set_nickname(seat.nickname);
    out.set_avatar(seat.avatar);
    if (seat.aim) out.set_aim_object_id(*seat.aim);
}

}  // namespace

// Tries the wanted seat, then the first free one, then a robot's. Returns false only when players
// hold every seat, and the role then has no seat here, since an earlier one was given up first.
bool FishRoom::seat(const GameClient& client, const RoleRecord& role, std::optional<int> wanted) {
    // Keeps a role from holding two seats; entering again therefore starts with a fresh seat and
    // fresh shot numbers.
    leave(role.id);
    // A position outside the table counts as no wish, not as an error.
    if (wanted && (*wanted < 1 || *wanted > SEAT_COUNT)) wanted.reset();
    // A robot makes way; a player keeps his seat.
    if (wanted && _seats.contains(*wanted) && _seats.at(*wanted).robot) leave(_seats.at(*wanted).roleId);
    std::optional<int> pos = wanted && !_seats.contains(*wanted) ? wanted : freeSeat(false);
    if (!pos) {
        for (int candidate : SEAT_ORDER) {
            // at() cannot miss here: freeSeat() found nothing, so every position in the order is
            // taken.
            if (!_seats.at(candidate).robot) continue;
            leave(_seats.at(candidate).roleId);
            pos = candidate;
            break;
        }
    }
    if (!pos) return false;
    // toldGold starts at the gold sent below, so the next tick does not send the same figure
    // again.
    Seat& seated = _seats[*pos] = Seat{.roleId = role.id,
                                       .pos = *pos,
                                       .clientId = client.id(),
                                       .nickname = role.nickname,
                                       .avatar = role.avatar,
                                       .gunType = role.gun,
                                       .gunLevel = role.gunLevel,
                                       .toldGold = role.gold};
    catch_fish::PlayerInfo entered;
    ondavel::describe(seated, role.gold, entered);
    pushAll(M_CatchFish::onPlayerEnter, entered, role.id);
    return true;
}

// Puts a prepared seat at its own position and replaces whatever was there without a leave push,
// so the caller has to see that the position is free.
void FishRoom::seatAt(Seat seat) {
    // Read before the seat is moved from.
    const int pos = seat.pos;
    const int32_t roleId = seat.roleId;
    Seat& seated = _seats[pos] = std::move(seat);
    catch_fish::PlayerInfo entered;
    ondavel::describe(seated, goldOf(seated), entered);
    pushAll(M_CatchFish::onPlayerEnter, entered, roleId);
}

FishRoom::Seat* FishRoom::seatAtPos(int pos) {
    auto it = _seats.find(pos);
    return it == _seats.end() ? nullptr : &it->second;
}

// Outside a match shooting is always open. In a match it is open only for the last FIRING_SECONDS
// before the end: if that were 60 and endMs 100000, shots would count from clock 40 up to, but not
// at, 100.
bool FishRoom::firing() const {
    if (!_match) return true;
    const double left = static_cast<double>(_match->endMs) / 1000 - clock();
    return left > 0 && left <= MatchRules::FIRING_SECONDS;
}

// A shot costs as many bullets as the cannon's level: a seat with 15 bullets at level 10 fires
// once, and the 5 left are too few for another. On false nothing has changed.
bool FishRoom::spendBullets(Seat& seat) {
    if (!firing() || seat.bullets < seat.gunLevel) return false;
    seat.bullets -= seat.gunLevel;
    seat.toldGold = seat.bullets;
    catch_fish::ArenaGoldInfo stock;
    stock.set_role_id(seat.roleId);
    stock.set_gold(seat.bullets);
    pushAll(M_CatchFish::onArenaGoldUpdate, stock);
    return true;
}

void FishRoom::leave(int32_t roleId) {
    Seat* seat = seatOf(roleId);
    if (!seat) return;
    _seats.erase(seat->pos);
    pushAll(M_CatchFish::onPlayerLeave, roleId);
}

// Brings the number of robots to `count` by removing from the highest position down or by filling
// free seats. With no seat free it stops early, leaving fewer than asked.
void FishRoom::keepRobots(int count, int32_t firstRobotId) {
    int robots = 0;
    for (const auto& [pos, seat] : _seats) robots += seat.robot ? 1 : 0;
    while (robots > count) {
        for (auto it = _seats.rbegin(); it != _seats.rend(); ++it) {
            if (!it->second.robot) continue;
            leave(it->second.roleId);
            // leave() has erased the element that the iterator points at, so the search must end
            // here and start over for the next robot.
            break;
        }
        --robots;
    }
    while (robots < count) {
        const std::optional<int> pos = freeSeat(true);
        if (!pos) return;
        // The id comes from the position, so robots in one room never share one: a first id of
        // 1000 gives the robot at position 3 the id 1003.
        Seat& robot = _seats[*pos] = Seat{
            .roleId = firstRobotId + *pos,
            .pos = *pos,
            .robot = true,
            .nickname = ROBOT_NAMES.at(static_cast<std::size_t>(*pos - 1)),
            .avatar = _random.between(1, Roles::avatarCount),
            .gunType = _random.between(1, static_cast<int>(ROBOT_NAMES.size())),
            .gunLevel = ROBOT_LEVELS.at(static_cast<std::size_t>(_random.between(0, ROBOT_LEVELS.size() - 1))),
            .robotGold = ROBOT_GOLD,
            .toldGold = ROBOT_GOLD,
        };
        catch_fish::PlayerInfo entered;
        ondavel::describe(robot, robot.robotGold, entered);
        pushAll(M_CatchFish::onPlayerEnter, entered);
        ++robots;
    }
}

void FishRoom::describe(catch_fish::RoomInfo& room) const {
    for (const auto& [pos, seat] : _seats) ondavel::describe(seat, goldOf(seat), *room.add_players());
    for (const auto& [objectId, fish] : _fishes) ondavel::describe(fish, *room.add_fishes());
    room.set_cur_time(_now());
    room.set_create_time(_createTime);
    room.set_freeze_time(_freezeStart);
    room.set_min_gun_level(_privacy ? _privacy->minGunLevel : PUBLIC_MIN_GUN_LEVEL);
    room.set_room_id(_id);
    if (_match) {
        // Overrides the limit set above; a match's own minimum wins over the private or public
        // one.
        room.set_min_gun_level(_match->minGunLevel);
        room.set_end_time(_match->endMs);
        room.set_type(_match->type);
        room.set_level(_match->level);
    }
}

// The figure shown beside a seat: bullets in a match, a robot's own purse, or the player's wallet,
// read afresh each time. A role that is no longer found counts as 0.
int64_t FishRoom::goldOf(const Seat& seat) const {
    if (_match) return seat.bullets;
    if (seat.robot) return seat.robotGold;
    // _roles is a reference, so a const method could still change it; as_const picks the const
    // lookup.
    const RoleRecord* role = std::as_const(_roles).find(seat.roleId);
    return role ? role->gold : 0;
}

// A negative amount is the price of a shot. Outside a match the change is only flagged here, and
// tick() tells it later.
void FishRoom::addGold(Seat& seat, int64_t amount) {
    // A match's catch scores; the wallet stays out of it.
    if (_match) {
        seat.score += amount;
        return;
    }
    if (seat.robot) {
        seat.robotGold += amount;
    } else if (RoleRecord* role = _roles.find(seat.roleId)) {
        role->gold += amount;
    }
    seat.goldChanged = true;
}

void FishRoom::tellGold(Seat& seat) {
    // A match tells its bullets with each shot, and never a wallet.
    if (_match) {
        seat.goldChanged = false;
        seat.toldGold = seat.bullets;
        return;
    }
    catch_fish::GoldUpdateInfo update;
    update.set_role_id(seat.roleId);
    update.set_gold(goldOf(seat));
    seat.goldChanged = false;
    seat.toldGold = update.gold();
    pushAll(M_CatchFish::onPlayerGoldUpdate, update);
}

// Cards go to a player's stored record only; in a match, or for a robot, they are dropped.
void FishRoom::addCards(Seat& seat, int cards) {
    if (_match) return;
    if (RoleRecord* role = seat.robot ? nullptr : _roles.find(seat.roleId)) role->treasure += cards;
}

// The checks run before anything is paid, so a refused shot costs nothing. An accepted one is paid
// for, numbered, remembered for hit() and shown to the others.
Reply<NoBody> FishRoom::fire(RoleRecord& role, const catch_fish::FireInfo& fire) {
    Seat* seat = seatOf(role.id);
    if (!seat) return refuse(SystemError::illegalOperation);
    // NaN and infinity are refused here because they would pass into the arithmetic and on to the
    // other clients.
    if (!fire.has_fire_angle() || !std::isfinite(fire.fire_angle()) || !std::isfinite(fire.fire_time()))
        return refuse(SystemError::argument);
    const double now = clock();
    // A refused shot does not restart the cooling: after a shot at 5.00, one at 5.05 is refused
    // and one at 5.09 is accepted.
    if (now - seat->lastShotAt < COOLING_SECONDS) {
        // The client numbered it already: so does the room, and the next shot takes the next number.
        ++seat->lastBullet;
        return refuse(CatchFishError::fireCding);
    }
    if (_match) {
        if (!spendBullets(*seat)) return refuse(GameError::goldNotEnough);
    } else {
        const Gun* gun = _tables.gun(seat->gunType);
        // Widened before multiplying, so the product is computed in 64 bits. A gun type without a
        // table row costs 1 per level.
        const int64_t cost = static_cast<int64_t>(gun ? gun->cost : 1) * seat->gunLevel;
        if (role.gold < cost) return refuse(GameError::goldNotEnough);
        addGold(*seat, -cost);
    }
    seat->lastShotAt = now;
    // hit() accepts only numbers in this table, and the time lets forgetStale() drop shots that
    // never struck.
    seat->liveBullets[++seat->lastBullet] = now;
    catch_fish::FireInfo shot;
    shot.set_role_id(role.id);
    shot.set_fire_angle(fire.fire_angle());
    // A client whose clock runs ahead cannot date its shot later than the room's present.
    shot.set_fire_time(std::min(fire.fire_time(), now));
    pushAll(M_CatchFish::onFire, shot, role.id);
    return NoBody{};
}

// Outside a match a robot never runs dry, as its purse is refilled before it pays; in a match it
// is bound by the same bullets as a player. Its shot is not entered in liveBullets, so hit() has
// no part in it.
bool FishRoom::robotShot(Seat& seat, double angle) {
    if (_match) {
        if (!spendBullets(seat)) return false;
    } else {
        const Gun* gun = _tables.gun(seat.gunType);
        const int64_t cost = static_cast<int64_t>(gun ? gun->cost : 1) * seat.gunLevel;
        if (seat.robotGold < cost) seat.robotGold = ROBOT_GOLD;
        addGold(seat, -cost);
    }
    seat.lastShotAt = clock();
    ++seat.lastBullet;
    catch_fish::FireInfo shot;
    shot.set_role_id(seat.roleId);
    shot.set_fire_angle(static_cast<float>(angle));
    shot.set_fire_time(seat.lastShotAt);
    pushAll(M_CatchFish::onFire, shot);
    return true;
}

void FishRoom::hit(RoleRecord& role, const catch_fish::HitInfo& hits) {
    Seat* seat = seatOf(role.id);
    if (!seat) return;
    for (const auto& one : hits.hits()) {
        // Erasing first makes each bullet count once: a repeated, unknown or expired number is
        // skipped, and a bullet is used up even when its fish is already gone.
        if (seat->liveBullets.erase(one.bullet_id()) == 0) continue;
        auto fish = _fishes.find(one.fish_id());
        // Fish are announced before they appear, and one whose birth tick is still ahead cannot be
        // struck.
        if (fish == _fishes.end() || fish->second.bornTime > ticks()) continue;
        _catches->strike(*this, *seat, one.fish_id());
    }
}

void FishRoom::aim(int32_t roleId, const catch_fish::AimInfo& aim) {
    Seat* seat = seatOf(roleId);
    if (!seat) return;
    seat->aim = aim.object_id();
    catch_fish::AimInfo told;
    told.set_role_id(roleId);
    told.set_object_id(aim.object_id());
    pushAll(M_CatchFish::onAim, told, roleId);
}

void FishRoom::stopAim(int32_t roleId) {
    Seat* seat = seatOf(roleId);
    if (!seat) return;
    seat->aim.reset();
    // Everyone hears it, the player too: his scene ends the aim on the push.
    pushAll(M_CatchFish::onStopAim, roleId);
}

// The seat holds its own copy of the cannon, which prices the shots, so this must be called after
// the role's record has changed.
void FishRoom::gunChanged(const RoleRecord& role) {
    Seat* seat = seatOf(role.id);
    if (!seat) return;
    seat->gunType = role.gun;
    seat->gunLevel = role.gunLevel;
    catch_fish::UpdateGunInfo change;
    change.set_role_id(role.id);
    change.set_gun_type(role.gun);
    change.set_gun_level(role.gunLevel);
    pushAll(M_CatchFish::onUpdateGun, change);
}

Reply<NoBody> FishRoom::freeze() {
    if (frozen()) return refuse(SystemError::illegalOperation);
    // endFreeze() leaves 0 to mean no freeze, so one that starts in tick 0 is stored as 1.
    _freezeStart = std::max<int64_t>(1, ticks());
    _freezeEnd = clock() + FREEZE_SECONDS;
    catch_fish::FreezeInfo freeze;
    freeze.set_freeze_time(_freezeStart);
    pushAll(M_CatchFish::onFreeze, freeze);
    return NoBody{};
}

void FishRoom::endFreeze() {
    // The clients' fish stood still for the freeze: every fish told of so far runs that much later.
    const int64_t shift = static_cast<int64_t>(std::floor(_freezeEnd * TICKS)) - _freezeStart;
    for (auto& [objectId, fish] : _fishes) {
        fish.bornTime += shift;
        fish.endTime += shift;
    }
    _freezeStart = 0;
    pushAll(M_CatchFish::onUnfreeze, NoBody{});
}

Reply<NoBody> FishRoom::crit(int32_t roleId) {
    Seat* seat = seatOf(roleId);
    if (!seat) return refuse(SystemError::illegalOperation);
    // Counts from now and does not add up: uses at clock 3 and 6 end at 11, not 13.
    seat->critUntil = clock() + CRIT_SECONDS;
    return NoBody{};
}

void FishRoom::startTide() {
    _spawner->tideNow();
}

void FishRoom::dropBomb() {
    const std::optional<int32_t> bomb = _spawner->bearInView(*this, CatchFishConst::GLOBAL_BOMB);
    if (!bomb) {
        logWarning("local server: room {} has no path or row for a bomb", _id);
        return;
    }
    // The bomb is already a fish on the board; this only sets when tick() makes it go off.
    _bomb = {*bomb, clock() + BOMB_DELAY};
}

// Needs _bomb to be set. The catch goes to the player at the lowest position, or to a robot when
// no player sits here; in an empty room nobody takes it.
void FishRoom::explodeBomb() {
    const int32_t bomb = _bomb->first;
    _bomb.reset();
    for (auto& [pos, seat] : _seats)
        if (!seat.robot) return _catches->take(*this, seat, bomb);
    if (!_seats.empty()) _catches->take(*this, _seats.begin()->second, bomb);
}

void FishRoom::bear(std::vector<Fish> fishes) {
    catch_fish::FishBornInfo born;
    for (Fish& fish : fishes) {
        // Ids are given here, in order, whatever the caller put in, so they are unique within the
        // room.
        fish.objectId = _nextFishId++;
        // Must come before the move below, which empties the fish's list of children.
        ondavel::describe(fish, *born.add_fishes());
        _fishes[fish.objectId] = std::move(fish);
    }
    if (born.fishes_size() > 0) pushAll(M_CatchFish::onFishBorn, born);
}

void FishRoom::tide() {
    // The fish go without a push for each, and hits on their old ids then find nothing.
    _fishes.clear();
    pushAll(M_CatchFish::onFishStrikes, NoBody{});
}

void FishRoom::forgetStale() {
    const double now = clock();
    // During a freeze the end times have not been shifted yet, so checking them would drop fish
    // that the clients still show. Bullets go on ageing.
    if (!frozen()) {
        const int64_t nowTicks = ticks();
        std::erase_if(_fishes, [nowTicks](const auto& entry) { return entry.second.endTime < nowTicks; });
    }
    for (auto& [pos, seat] : _seats)
        std::erase_if(seat.liveBullets, [now](const auto& shot) { return now - shot.second > BULLET_SECONDS; });
}

void FishRoom::tick() {
    // Done first, so that the spawner and forgetStale() see the shifted fish times in this same
    // tick.
    if (frozen() && clock() >= _freezeEnd) endFreeze();
    _spawner->step(*this);
    if (_bomb && clock() >= _bomb->second) explodeBomb();
    _robots->step(*this);
    forgetStale();
    if (clock() < _nextGoldTell) return;
    _nextGoldTell = clock() + GOLD_TELL_SECONDS;
    // The comparison catches wallet changes made outside the room, which set no flag on the seat.
    for (auto& [pos, seat] : _seats)
        if (seat.goldChanged || goldOf(seat) != seat.toldGold) tellGold(seat);
}

}  // namespace ondavel
