#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/game_client.h"
#include "devserver/game_reply.h"
#include "lib/session/message_handle.h"

namespace catch_fish {
class AimInfo;
class FireInfo;
class HitInfo;
class RoomInfo;
}  // namespace catch_fish

namespace ondavel {

class Random;
class RoomCatches;
class RoomRobots;
class RoomSpawner;
class RoomTables;
class Roles;
struct RoleRecord;

// One fishing room: up to four seats, real players and robots, the fish on the board, every seat's shots and the
// room's freezes. Its time is the room clock: seconds since its creation on the server's clock.
class FishRoom {
public:
    static constexpr int SEAT_COUNT = 4;
    // Seats are given in this order, so that the first two players sit across the board from each other.
    static constexpr std::array<int, SEAT_COUNT> SEAT_ORDER{3, 1, 4, 2};
    // Birth times and the freeze start go in hundredths of a second.
    static constexpr double TICKS = 100;

    struct Seat {
        int32_t roleId = 0;
        int pos = 0;
        bool robot = false;
        // The connection of a real player.
        uint64_t clientId = 0;
        std::string nickname;
        int avatar = 1;
        int gunType = 1;
        int gunLevel = 1;
        // A robot keeps its gold here; a player's is his role's.
        int64_t robotGold = 0;
        // The number of the seat's last shot, and the shots that have not hit yet, by number, with their times.
        int lastBullet = 0;
        std::map<int, double> liveBullets;
        double lastShotAt = -1;
        std::optional<int32_t> aim;
        // Catches pay double until then.
        double critUntil = 0;
        bool goldChanged = false;
        // The balance the room last told of the seat: a player's gold also moves outside the room (an award taken
        // while seated), and the others must hear of that too.
        int64_t toldGold = 0;
        // In a match: the bullets left, the score and the CatchFishConst::PlayerState.
        int64_t bullets = 0;
        int64_t score = 0;
        int state = 0;
    };
    struct Fish {
        int32_t objectId = 0;
        int type = 0;
        int pathId = 0;
        float bornX = 0;
        float bornY = 0;
        // Hundredths of the room clock.
        int64_t bornTime = 0;
        int64_t endTime = 0;
        std::vector<int32_t> children;
        // Its kill is told to everyone as a boss kill.
        bool boss = false;
    };
    // A private room's rules; none for a public room.
    struct Privacy {
        std::string password;
        int minGunLevel = 0;
    };
    // An arena match's rules: shots take the seat's bullets, catches raise its score and pay nothing, and the
    // cannons fire only in the last FIRING_SECONDS before `endMs` (room-clock milliseconds).
    struct MatchRules {
        static constexpr double FIRING_SECONDS = 120;
        int type = 0;
        int level = 0;
        int minGunLevel = 0;
        int64_t endMs = 0;
    };
    // Hands a push to the connection of that id, when it is still open.
    using Deliver = std::function<void(uint64_t clientId, const std::function<void(GameClient&)>& send)>;
    // Seconds since the epoch on the server's clock, with a fraction.
    using Now = std::function<double()>;
    // Tells every player of a catch that paid `multiple` times its shot.
    using Announce = std::function<void(const std::string& nickname, const std::string& fish, int32_t multiple)>;

    FishRoom(int32_t id, std::optional<Privacy> privacy, Now now, Deliver deliver, RoomTables& tables, Roles& roles,
             Random& random);
    ~FishRoom();
    FishRoom(const FishRoom&) = delete;
    FishRoom& operator=(const FishRoom&) = delete;

    int32_t id() const { return _id; }
    const std::optional<Privacy>& privacy() const { return _privacy; }
    // Makes the room a match's; set before anyone sits.
    void setMatch(MatchRules rules) { _match = rules; }
    const std::optional<MatchRules>& match() const { return _match; }
    // A match's cannons may fire now.
    bool firing() const;
    // Puts a seat made elsewhere (a match's) on its place; the others hear of it.
    void seatAt(Seat seat);
    Seat* seatAtPos(int pos);
    const std::map<int, Seat>& seats() const { return _seats; }
    int players() const;
    // The room clock now, in seconds and in hundredths.
    double clock() const;
    int64_t ticks() const;

    // Seats `role` on `wanted` when it is free, else on the next free seat, or on a robot's; false when four players
    // sit here. The others hear of him.
    bool seat(const GameClient& client, const RoleRecord& role, std::optional<int> wanted = std::nullopt);
    // Takes the role's seat away; the others hear of it.
    void leave(int32_t roleId);
    // Fills the empty seats up to `count` robots, or takes robots away down to it.
    void keepRobots(int count, int32_t firstRobotId);
    // The room as its reply describes it to `roleId`.
    void describe(catch_fish::RoomInfo& room) const;

    Reply<NoBody> fire(RoleRecord& role, const catch_fish::FireInfo& fire);
    void hit(RoleRecord& role, const catch_fish::HitInfo& hits);
    void aim(int32_t roleId, const catch_fish::AimInfo& aim);
    void stopAim(int32_t roleId);
    void gunChanged(const RoleRecord& role);
    Reply<NoBody> freeze();
    Reply<NoBody> crit(int32_t roleId);
    // The room's effects on demand: the tide at the next tick, and a board-wide bomb that swims in where every
    // screen shows it and is caught for the room's first player a moment later, once every client has it.
    void startTide();
    void dropBomb();
    // Births, robots, the end of a freeze, fish that left, stale bullets, and balances to tell.
    void tick();

    // For the room's collaborators.
    std::map<int32_t, Fish>& fishes() { return _fishes; }
    Seat* seatOf(int32_t roleId);
    RoomTables& tables() { return _tables; }
    Random& random() { return _random; }
    bool frozen() const { return _freezeStart > 0; }
    // Puts a fish on the board (its id is given here) and tells everyone.
    void bear(std::vector<Fish> fishes);
    // Clears the board for a tide and tells everyone.
    void tide();
    // The seat fired a shot at `angle`: the robot's own gold (in a match its bullets) pays, and the others see it;
    // false when it may not fire.
    bool robotShot(Seat& seat, double angle);
    // The catcher's gold, whoever he is; and a change of it, told at the next tick.
    int64_t goldOf(const Seat& seat) const;
    void addGold(Seat& seat, int64_t amount);
    // Tells the seat's balance now.
    void tellGold(Seat& seat);
    void setAnnounce(Announce announce) { _announce = std::move(announce); }
    void announceCatch(const std::string& nickname, const std::string& fish, int32_t multiple) {
        if (_announce) _announce(nickname, fish, multiple);
    }
    // Gives cards to a player; robots take none.
    void addCards(Seat& seat, int cards);
    // Sends `body` to every player, or every player but `except`.
    template <class Body>
    void pushAll(Push<Body> message, const Body& body, int32_t except = 0) {
        for (const auto& [pos, seat] : _seats)
            if (!seat.robot && seat.roleId != except)
                _deliver(seat.clientId, [&](GameClient& client) { client.push(message, body); });
    }

private:
    void endFreeze();
    // A match's shot takes the seat's bullets, and everyone hears the stock.
    bool spendBullets(Seat& seat);
    void explodeBomb();
    void forgetStale();
    // Players take the seats in SEAT_ORDER, robots from its end.
    std::optional<int> freeSeat(bool robot) const;

    int32_t _id;
    std::optional<Privacy> _privacy;
    std::optional<MatchRules> _match;
    Now _now;
    Deliver _deliver;
    RoomTables& _tables;
    Roles& _roles;
    Random& _random;
    // The server's clock at the room's creation, in whole seconds.
    int64_t _createTime;
    std::map<int, Seat> _seats;
    std::map<int32_t, Fish> _fishes;
    int32_t _nextFishId = 1;
    int64_t _freezeStart = 0;
    double _freezeEnd = 0;
    double _nextGoldTell = 0;
    // The bomb that dropBomb bore, and when it goes off.
    std::optional<std::pair<int32_t, double>> _bomb;
    std::unique_ptr<RoomSpawner> _spawner;
    std::unique_ptr<RoomRobots> _robots;
    std::unique_ptr<RoomCatches> _catches;
    Announce _announce;
};

}  // namespace ondavel
