// The local server's fishing rooms, played by four clients over real sockets on the manual clock: seats and
// robots, shots and their numbers, aims, catches by the odds, a freeze and a tide.
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/errors/catch_fish_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_auth.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_chat.h"
#include "app/messages/m_marquee.h"
#include "app/messages/m_role.h"
#include "app/models/catch_fish/catch_fish_const.h"
#include "dev_server_fixture.h"
#include "devserver/fish_rooms.h"
#include "devserver/game_client.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/roles.h"
#include "devserver/room_catches.h"
#include "devserver/room_path.h"
#include "devserver/room_tables.h"
#include "devserver/server_state.h"
#include "proto/auth.pb.h"
#include "proto/catch_fish.pb.h"
#include "proto/chat.pb.h"
#include "proto/marquee.pb.h"

namespace ondavel::test {
namespace {

// The first curve has six numbers and so carries its own start, (1080,483), and ends at its last
// pair, (734,34). The later ones have four and start where the curve before ended. The times add
// up to 3 + 4 + 4 + 3 = 14 seconds, which the tests below rely on.
constexpr const char* PATH_1 =
    "{{1080,483,1003,116,734,34,time=3.0},{566,27,756,384,time=4.0},{872,699,361,286,time=4.0},"
    "{130,46,-97,482,time=3.0}}";
// A second path of the same shape and the same 14 seconds, so the room has more than one path to
// give its fish.
constexpr const char* PATH_8 =
    "{{-61,562,92,48,291,353,time=3.0},{381,476,508,420,time=4.0},{601,362,612,50,time=4.0},"
    "{654,-147,1101,563,time=3.0}}";

TEST(RoomPath, ReadsThePathTextAndRunsItsCurvesInTheirTimes) {
    auto path = RoomPath::parse(1, PATH_1);
    ASSERT_TRUE(path);
    ASSERT_EQ(path->segments.size(), 4U);
    EXPECT_DOUBLE_EQ(path->duration(), 14.0);
    // Each curve starts where the one before ended.
    EXPECT_EQ(path->segments[1].start, (Vec2{734, 34}));
    EXPECT_EQ(path->at(0), (Vec2{1080, 483}));
    EXPECT_EQ(path->at(3), (Vec2{734, 34}));
    // A time past the 14 seconds gives the end of the last curve instead of running on beyond it.
    EXPECT_EQ(path->at(99), (Vec2{-97, 482}));
    // In order: no text, no curves, a first curve without its start, a missing time, a time of
    // zero, a later curve short of its four numbers, and a coordinate that is not a number. One
    // bad curve spoils the whole path, as the sixth text shows, whose first curve is good.
    for (const char* bad : {"", "{}", "{{1,2,3,4,time=1}}", "{{1,2,3,4,5,6}}", "{{1,2,3,4,5,6,time=0}}",
                            "{{1,2,3,4,5,6,time=1},{1,2,time=1}}", "{{1,x,3,4,5,6,time=1}}"})
        EXPECT_FALSE(RoomPath::parse(1, bad)) << bad;
}

// The client's tables as the build made them, with fish and two paths of their own; with the board-wide bomb on
// demand.
std::filesystem::path roomResources(bool withBomb = false) {
    // The copies below are made without an overwrite option and fail when the target exists, so
    // each call needs a scratch folder that holds no earlier copy. birthsOf calls this three times
    // within one test.
    const auto folder = scratchDir() / "res";
    std::filesystem::create_directories(folder / "config");
    std::filesystem::copy_file(std::filesystem::path(RESOURCE_DIR) / "global.json", folder / "global.json");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(RESOURCE_DIR) / "config"))
        std::filesystem::copy_file(entry.path(), folder / "config" / entry.path().filename());
    // This replaces the copied table, so the tests know the odds they count on: goldDrop 2 for
    // type 1, 40 for type 2, 1 for type 101 and 100 for type 24. The closing bracket belongs to
    // the last piece, since the bomb's row may still follow the Kraken's. The stream is a
    // temporary and closes at the end of the statement, so the file is complete before a server
    // reads it.
    std::ofstream(folder / "config" / "fish.json", std::ios::trunc)
        << R"([{"type": 1, "goldDrop": 2, "aim": 0}, {"type": 2, "goldDrop": 40, "aim": 1},
              {"type": 101, "goldDrop": 1, "aim": 1}, {"type": 24, "goldDrop": 100, "aim": 1, "name": "Kraken"})"
        << (withBomb ? R"(, {"type": 105, "goldDrop": 20, "aim": 1}])" : "]");
    // The paths keep the ids 1 and 8 because tests refer to path 1 by its number.
    std::ofstream(folder / "config" / "fish_path.json")
        << "[{\"id\": 1, \"groupId\": 1, \"path\": \"" << PATH_1 << "\"}, {\"id\": 8, \"groupId\": 1, \"path\": \""
        << PATH_8 << "\"}]";
    return folder;
}

// With one player seated, two robots fill three of the four seats. A room of four players has to
// send both away, which the first test counts.
constexpr int ROBOTS = 2;

// One client of the room, with what it heard, in order.
struct Player {
    std::unique_ptr<Session> session;
    int32_t roleId = 0;
    std::vector<std::string> heard;
    // The room as the last reply to enter told it. Pushes that come later do not change it, so it
    // shows who was seated at the moment of entry.
    catch_fish::RoomInfo room;
    // Stays 0 until the room first tells this player's own balance.
    int64_t gold = 0;
    // The last balance told of each player, this one too.
    std::map<int32_t, int64_t> told;
    // Gathers the fish of every birth push, oldest first. Fish that are caught or swim away stay
    // in it, so its last element is the latest birth, not a sign of what is on the board.
    std::vector<catch_fish::FishInfo> born;

    bool heardOf(const std::string& line) const { return std::find(heard.begin(), heard.end(), line) != heard.end(); }
    // Counts by the start of the line: "leave" counts the leaving of any role, and "banner ann"
    // counts ann's banners whatever fish they name. heardOf needs the whole line instead.
    int count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [&](const std::string& line) { return line.starts_with(prefix); }));
    }
};

class GameRoomTest : public DevServerTest {
protected:
    GameRoomTest() : GameRoomTest(roomResources(), ROBOTS) {}
    // The resources are an argument to the base class, so the folder is written in full before the
    // server that reads it is built.
    GameRoomTest(const std::filesystem::path& resources, int robots) : DevServerTest(resources, robots) {}

    // Logs a client in but takes no seat; a test calls enter or a private room request for that.
    // Listening starts after the login, so what the login itself pushes is not in the player's
    // list.
    Player& join(const std::string& account) {
        auto& player = *players.emplace_back(std::make_unique<Player>());
        player.session = connect();
        player.roleId = playAs(*player.session, account, account);
        listen(player);
        return player;
    }
    void listen(Player& p) {
        Session& s = *p.session;
        // The handlers keep a copy of this lambda, since it is gone when listen returns, but the
        // copy still refers to the player. The player's address must therefore stay the same while
        // its session can deliver events.
        auto line = [&p](std::string text) { p.heard.push_back(std::move(text)); };
        s.addEventListener(owner, M_CatchFish::onPlayerEnter,
                           [line](const auto& e) { line("enter " + std::to_string(e.data->role_id())); });
        s.addEventListener(owner, M_CatchFish::onPlayerLeave,
                           [line](const auto& e) { line("leave " + std::to_string(*e.data)); });
        s.addEventListener(owner, M_CatchFish::onFire,
                           [line](const auto& e) { line("fire " + std::to_string(e.data->role_id())); });
        s.addEventListener(owner, M_CatchFish::onAim,
                           [line](const auto& e) { line("aim " + std::to_string(e.data->role_id())); });
        s.addEventListener(owner, M_CatchFish::onStopAim,
                           [line](const auto& e) { line("stop aim " + std::to_string(*e.data)); });
        s.addEventListener(owner, M_CatchFish::onTotalPlayerUpdate,
                           [line](const auto& e) { line("total " + std::to_string(*e.data)); });
        s.addEventListener(owner, M_CatchFish::onFishStrikes, [line](const auto&) { line("tide"); });
        s.addEventListener(owner, M_CatchFish::onFreeze,
                           [line](const auto& e) { line("freeze " + std::to_string(e.data->freeze_time())); });
        s.addEventListener(owner, M_CatchFish::onUnfreeze, [line](const auto&) { line("thaw"); });
        s.addEventListener(owner, M_CatchFish::onDrop,
                           [line](const auto& e) { line("drop " + std::to_string(e.data->role_id())); });
        // The words are joined with spaces into one line, as in "banner ann Kraken(100倍)", so a
        // test can check the player and the fish together.
        s.addEventListener(owner, M_Marquee::onSendMsgByKeyWord, [line](const ServerEvent<marquee::KeyWordMsg>& e) {
            std::string text = "banner";
            for (const auto& word : e.data->words()) text += " " + word;
            line(std::move(text));
        });
        // One push adds a single "born" line however many fish it brings. Counting "born"
        // therefore counts pushes, while the size of the born list counts fish.
        s.addEventListener(owner, M_CatchFish::onFishBorn, [&p](const ServerEvent<catch_fish::FishBornInfo>& e) {
            p.heard.push_back("born");
            p.born.insert(p.born.end(), e.data->fishes().begin(), e.data->fishes().end());
        });
        // The push goes out for any seated role, so the id decides whether it is this player's own
        // balance. The map keeps the latest figure for each.
        s.addEventListener(owner, M_CatchFish::onPlayerGoldUpdate,
                           [&p](const ServerEvent<catch_fish::GoldUpdateInfo>& e) {
                               if (e.data->role_id() == p.roleId) p.gold = e.data->gold();
                               p.told[e.data->role_id()] = e.data->gold();
                           });
    }
    // Asks for a public room; the reply is written down among the pushes.
    void enter(Player& player) {
        bool answered = false;
        // This sends the request itself instead of using ask, so that "reply" lands in the list at
        // its true place among the pushes. A failed assertion in the callback leaves just the
        // callback; answered then stays false and the wait below fails as well.
        player.session->request(owner, M_CatchFish::enterRoom, [&](const RequestResult<catch_fish::RoomInfo>& result) {
            ASSERT_TRUE(result.ok());
            player.room = *result.data;
            player.heard.push_back("reply");
            answered = true;
        });
        // The callback refers to locals of this method, so the method must not return before the
        // answer has come.
        ASSERT_TRUE(pumpUntil([&] { return answered; }, Session::pollInterval));
    }
    // Looks the seat up in the stored entry reply, not on the server. Seats are numbered from 1,
    // so 0 means the reply did not list the player.
    int seatOf(const Player& player) {
        for (const auto& p : player.room.players())
            if (p.role_id() == player.roleId) return p.pos();
        return 0;
    }
    // Moves the clock on in frames of 50 ms.
    void run(double seconds) {
        // A length between two frames is rounded up: run(0.12) makes three frames, at 0, 0.05 and
        // 0.10. Small steps let the server tick and the sockets deliver in between, where one long
        // jump would not.
        for (double done = 0; done < seconds; done += 0.05) pumpUntil([] { return true; }, 0.05);
    }
    void settle() {
        // Waits for a heartbeat's answer on each connection. A connection keeps its order, so
        // pushes the server sent on it before the answer have been heard by then. Without this, a
        // check that something was not heard could pass just because it was still under way.
        for (auto& p : players) ask(*p->session, M_Auth::heartbeat);
    }
    // Reaches into the server's own room, which lives in the same process. The player must be
    // seated, as the result of roomOf is used without a check.
    FishRoom& room(const Player& player) { return *server.state().rooms().roomOf(player.roleId); }
    // Sends one shot stamped with the room's own clock and waits for the reply, so the seat's
    // lastBullet is up to date when this returns. The result is 0 for an accepted shot.
    ErrorCode fire(Player& player, float angle = 1.5f) {
        catch_fish::FireInfo shot;
        shot.set_fire_angle(angle);
        shot.set_fire_time(room(player).clock());
        return ask(*player.session, M_CatchFish::fire, shot).errorCode;
    }

    // Held by pointer so that the references join returns, and those the handlers keep, stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<Player>> players;
};

TEST_F(GameRoomTest, FourClientsTakeTheSeatsFromTheRobotsAndEachHearsTheReplyFirst) {
    Player& a = join("ann");
    enter(a);
    // The four seats fill in the order 3, 1, 4, 2, as the entries below show.
    EXPECT_EQ(seatOf(a), 3);
    // Two robots at the back seats, in the reply alone.
    ASSERT_EQ(a.room.players_size(), 1 + ROBOTS);
    EXPECT_EQ(a.heard.front(), "reply");
    EXPECT_EQ(a.count("enter"), 0);
    run(2);
    EXPECT_GT(a.count("fire"), 0);  // the robots shoot

    Player& b = join("ben");
    enter(b);
    EXPECT_EQ(seatOf(b), 1);
    // The reply comes before the room count that the entry changed.
    ASSERT_GE(b.heard.size(), 2U);
    EXPECT_EQ(b.heard[0], "reply");
    EXPECT_EQ(b.heard[1], "total 2");
    Player& c = join("cat");
    enter(c);
    Player& d = join("dan");
    enter(d);
    EXPECT_EQ(seatOf(c), 4);
    EXPECT_EQ(seatOf(d), 2);
    settle();
    EXPECT_EQ(room(a).id(), room(d).id());
    EXPECT_EQ(room(a).players(), 4);
    // The last reply lists four players and no robot, so the robots had left before it was
    // written.
    EXPECT_EQ(d.room.players_size(), 4);
    // The robots gave their seats up as the players came.
    EXPECT_EQ(a.count("leave"), ROBOTS);
    for (auto* p : {&b, &c, &d}) EXPECT_TRUE(a.heardOf("enter " + std::to_string(p->roleId)));

    // A freeze and a tide reach all four.
    EXPECT_TRUE(ask(*b.session, M_CatchFish::freeze).ok());
    // Long enough for the whole freeze of ten seconds and for one tide, which comes about 150
    // seconds into a room's life, but too short for a second tide.
    run(150);
    settle();
    for (auto* p : {&a, &b, &c, &d}) {
        EXPECT_EQ(p->count("freeze"), 1) << p->roleId;
        EXPECT_EQ(p->count("thaw"), 1) << p->roleId;
        EXPECT_EQ(p->count("tide"), 1) << p->roleId;
    }

    // A fifth client gets a room of its own.
    Player& e = join("eve");
    // The first room's seats are all held by players, and unlike robots they are not sent away, so
    // a new room opens and its seats fill from 3 again.
    enter(e);
    EXPECT_NE(room(e).id(), room(a).id());
    EXPECT_EQ(seatOf(e), 3);

    // A closed connection gives its seat up.
    c.session->close();
    // Gives the server a few frames to notice the closed socket before the others are asked what
    // they heard.
    run(0.2);
    settle();
    EXPECT_TRUE(a.heardOf("leave " + std::to_string(c.roleId)));
}

// The births of a room on a server of `seed`, over its first minute.
std::vector<std::string> birthsOf(uint64_t seed) {
    ManualClock clock;
    ServerState state(clock, seed, roomResources(), ROBOTS);
    GameRoutes routes(catalogue());
    // No socket is involved: what the server would send to this client is dropped, and the test
    // reads the room directly.
    GameClient client(routes, state.faults(), [](Bytes) {});
    // The rooms reach their clients through this function, so it hands them the single client
    // here.
    state.rooms().setClients([&](const std::function<void(GameClient&)>& fn) { fn(client); });
    const RoleRecord& role = state.roles().create("ann", "Ann", 1);
    EXPECT_TRUE(state.rooms().enter(client, role).body());
    // 1200 steps of 0.05 seconds make 60 seconds. Clock and tick move in the same fixed steps on
    // each run, so the seed is the one thing that differs between calls.
    for (int step = 0; step < 1200; ++step) {
        clock.advance(0.05);
        state.rooms().tick();
    }
    std::vector<std::string> births;
    // Lists the fish still on the board at the end, in the order of their ids; those that left
    // earlier are not among them. Type, path and birth time are all compared, so a single
    // different draw shows.
    for (const auto& [id, fish] : state.rooms().roomOf(role.id)->fishes())
        births.push_back(fmt::format("{} {} {} {}", id, fish.type, fish.pathId, fish.bornTime));
    return births;
}

TEST(GameRoomSeed, ASeedRepeatsTheSea) {
    const auto first = birthsOf(7);
    // Two empty lists would be equal too, so the comparison below means something only if there
    // are fish.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(birthsOf(7), first);
    EXPECT_NE(birthsOf(8), first);
}

TEST(GameRoomCatches, ABottleTakesEveryFishOfItsKindAndPaysForEach) {
    ManualClock clock;
    ServerState state(clock, 3, roomResources());
    GameRoutes routes(catalogue());
    GameClient client(routes, state.faults(), [](Bytes) {});
    const RoleRecord& role = state.roles().create("ann", "Ann", 1);
    ASSERT_TRUE(state.rooms().enter(client, role).body());
    FishRoom& room = *state.rooms().roomOf(role.id);
    auto fish = [&](int32_t id, int type, std::vector<int32_t> children = {}) {
        // Puts a fish straight on the server's board. The room counts 100 ticks a second, so an
        // end at 1400 matches the 14 seconds of path 1.
        room.fishes()[id] = {.objectId = id, .type = type, .pathId = 1, .endTime = 1400, .children = children};
    };
    // The 1 in the braces names the kind the bottle takes, not an object id: fish 2, 3 and 4 are
    // of type 1 and go with it, while fish 5 of type 2 stays.
    fish(1, CatchFishConst::SAME_FISH, {1});
    for (int32_t id : {2, 3, 4}) fish(id, 1);
    fish(5, 2);
    const int64_t before = role.gold;
    // A strike catches by chance, so it is repeated until the bottle is gone. Calling strike
    // directly skips the firing of a shot and its price, so the balance below moves by the catch
    // alone.
    for (int tries = 0; tries < 50 && room.fishes().contains(1); ++tries)
        RoomCatches().strike(room, *room.seatOf(role.id), 1);
    ASSERT_FALSE(room.fishes().contains(1));
    // The rooms are not ticked in this test, so no newborn fish can blur the count.
    EXPECT_EQ(room.fishes().size(), 1U);
    EXPECT_TRUE(room.fishes().contains(5));
    // The bottle's own odds of 1 and three fish of 2, at level 10.
    EXPECT_EQ(role.gold - before, (1 + 3 * 2) * role.gunLevel);
}

TEST_F(GameRoomTest, ShotsReachTheOthersOnlyAndAShotRefusedForCoolingKeepsItsNumber) {
    Player& a = join("ann");
    enter(a);
    Player& b = join("ben");
    enter(b);
    run(0.5);
    const int before = a.count("fire " + std::to_string(a.roleId));
    EXPECT_EQ(fire(a), 0);
    // The clock has barely moved since the shot before, so the cannon is still cooling. A tenth of
    // a second is enough to fire again.
    EXPECT_EQ(fire(a), CatchFishError::fireCding);
    run(0.1);
    EXPECT_EQ(fire(a), 0);
    settle();
    EXPECT_EQ(b.count("fire " + std::to_string(a.roleId)), 2);
    // The shooter gets the reply to its request and no push of its own shot, so its count has not
    // moved.
    EXPECT_EQ(a.count("fire " + std::to_string(a.roleId)), before);
    // The shots were numbered 1 and 3: the refused one took 2.
    const FishRoom::Seat* seat = room(a).seatOf(a.roleId);
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->lastBullet, 3);
    // Bullets 1 and 3 are in flight. Number 2 was used up by the refusal but never became a bullet
    // that could hit.
    EXPECT_EQ(seat->liveBullets.size(), 2U);
    EXPECT_TRUE(seat->liveBullets.contains(3));
    // Not a number: refused, and not counted.
    EXPECT_EQ(fire(a, NAN), SystemError::argument);
    EXPECT_EQ(room(a).seatOf(a.roleId)->lastBullet, 3);
}

TEST_F(GameRoomTest, AnAimReachesTheOthersAndItsEndEveryone) {
    Player& a = join("ann");
    enter(a);
    Player& b = join("ben");
    enter(b);
    catch_fish::AimInfo aim;
    aim.set_object_id(1);
    EXPECT_TRUE(ask(*a.session, M_CatchFish::aim, aim).ok());
    EXPECT_TRUE(ask(*a.session, M_CatchFish::stopAim).ok());
    // The check below that the aimer did not hear its own aim needs this wait, or it would prove
    // nothing.
    settle();
    const std::string who = std::to_string(a.roleId);
    EXPECT_TRUE(b.heardOf("aim " + who));
    EXPECT_FALSE(a.heardOf("aim " + who));
    EXPECT_TRUE(b.heardOf("stop aim " + who));
    EXPECT_TRUE(a.heardOf("stop aim " + who));
}

TEST_F(GameRoomTest, CatchesPayTheOddsTimesTheLevelAndTheBalanceIsTheServers) {
    Player& a = join("ann");
    enter(a);
    run(2);
    settle();
    // A reference into the server's records, so the sums below are checked against the server's
    // own balance and not against what the client was told.
    RoleRecord& role = *server.state().roles().find(a.roleId);
    int hits = 0;
    // Every shot strikes a small fish until one is caught; the odds of 2 make that quick.
    while (a.count("drop " + std::to_string(a.roleId)) == 0 && hits < 60) {
        run(0.1);
        int32_t target = 0;
        for (const auto& [id, fish] : room(a).fishes())
            if (fish.type == 1 && fish.bornTime <= room(a).ticks()) target = id;
        // Goes round without firing, so hits counts the shots that were really paid for.
        if (target == 0) continue;
        ASSERT_EQ(fire(a), 0);
        catch_fish::HitInfo hit;
        auto& one = *hit.add_hits();
        // fire has waited for its reply, so lastBullet is the number of the shot just made.
        one.set_bullet_id(room(a).seatOf(a.roleId)->lastBullet);
        one.set_fish_id(target);
        ASSERT_TRUE(ask(*a.session, M_CatchFish::hit, hit).ok());
        ++hits;
    }
    ASSERT_GT(a.count("drop " + std::to_string(a.roleId)), 0);
    // Each shot cost the level; the catch paid twice the level.
    EXPECT_EQ(role.gold, Roles::startGold - hits * Roles::startGunLevel + 2 * Roles::startGunLevel);
    settle();
    EXPECT_EQ(a.gold, role.gold);
    // A bullet hits once.
    catch_fish::HitInfo again;
    again.add_hits()->set_bullet_id(room(a).seatOf(a.roleId)->lastBullet);
    EXPECT_TRUE(ask(*a.session, M_CatchFish::hit, again).ok());
    EXPECT_EQ(role.gold, Roles::startGold - hits * Roles::startGunLevel + 2 * Roles::startGunLevel);
}

TEST_F(GameRoomTest, ACatchOfAHundredShotsOrMoreIsOnTheBanner) {
    Player& a = join("ann");
    enter(a);
    run(1);
    settle();
    const std::string caught = "drop " + std::to_string(a.roleId);
    // The 14 seconds of path 1 in ticks, 1400, so a fish placed by hand lives exactly as long as
    // its path.
    const auto lasts = static_cast<int64_t>(room(a).tables().path(1)->duration() * FishRoom::TICKS);
    // Fish of odds 100, one after another, each struck by every shot until the player catches one.
    int32_t big = 0;
    for (int hits = 0; a.count(caught) == 0 && hits < 3000; ++hits) {
        if (room(a).fishes().count(big) == 0) {
            room(a).bear({{.type = 24, .pathId = 1, .bornTime = room(a).ticks(), .endTime = room(a).ticks() + lasts}});
            // The room numbers the newborn itself. The board is ordered by id and ids grow, so the
            // newest fish is the last one.
            big = room(a).fishes().rbegin()->first;
        }
        // Lets the cannon cool, since fire must succeed on each pass.
        run(0.1);
        ASSERT_EQ(fire(a), 0);
        catch_fish::HitInfo hit;
        auto& one = *hit.add_hits();
        one.set_bullet_id(room(a).seatOf(a.roleId)->lastBullet);
        one.set_fish_id(big);
        ASSERT_TRUE(ask(*a.session, M_CatchFish::hit, hit).ok());
    }
    ASSERT_GT(a.count(caught), 0);
    settle();
    EXPECT_EQ(a.count("banner ann"), 1);
    EXPECT_TRUE(a.heardOf("banner ann Kraken(100倍)"));
}

TEST_F(GameRoomTest, AFreezeHoldsTheFishAndItsEndShiftsTheirBirthTimes) {
    Player& a = join("ann");
    enter(a);
    Player& b = join("ben");
    enter(b);
    run(1);
    settle();
    ASSERT_FALSE(room(a).fishes().empty());
    // A copy, not a reference: the thaw changes the birth times on the board, and the old ones are
    // needed to measure by how much.
    const auto before = room(a).fishes();
    EXPECT_TRUE(ask(*a.session, M_CatchFish::freeze).ok());
    // The freeze belongs to the room, so while it lasts another player's request is refused too.
    EXPECT_EQ(ask(*b.session, M_CatchFish::freeze).errorCode, SystemError::illegalOperation);
    settle();
    EXPECT_EQ(a.count("freeze"), 1);
    EXPECT_EQ(b.count("freeze"), 1);
    // Just past the ten seconds that a freeze lasts.
    run(10.1);
    settle();
    EXPECT_TRUE(a.heardOf("thaw"));
    EXPECT_TRUE(b.heardOf("thaw"));
    // A newcomer sees the fish where the frozen clients left them: ten seconds later on its path.
    Player& c = join("cat");
    enter(c);
    int survivors = 0;
    for (const auto& seen : c.room.fishes()) {
        auto old = before.find(seen.object_id());
        // Fish born since the copy was made have no old time to compare with.
        if (old == before.end()) continue;
        ++survivors;
        // Ten seconds are 1000 ticks: a fish born at tick 50 is now told as born at 1050. Its age,
        // and with it its place on the path, is the same as when the freeze began. One tick is
        // allowed for rounding.
        EXPECT_NEAR(seen.born_time() - old->second.bornTime, 1000, 1);
    }
    // Without a survivor the loop above would have checked nothing.
    EXPECT_GT(survivors, 0);
    EXPECT_EQ(c.room.freeze_time(), 0);
}

TEST_F(GameRoomTest, ATideClearsTheBoardForAWave) {
    Player& a = join("ann");
    enter(a);
    run(149);
    settle();
    EXPECT_FALSE(room(a).fishes().empty());
    EXPECT_FALSE(a.heardOf("tide"));
    // Together with the 149 seconds before, this puts the tide at about 150 seconds after the room
    // opened.
    run(1.5);
    settle();
    EXPECT_TRUE(a.heardOf("tide"));
    // The board is cleared at the start of the tide, before the wave's first fish are born.
    EXPECT_TRUE(room(a).fishes().empty());
    const int bornBefore = a.count("born");
    run(5);
    settle();
    // The wave: five schools.
    EXPECT_GE(a.count("born") - bornBefore, 5);
    EXPECT_GE(room(a).fishes().size(), 20U);
}

TEST_F(GameRoomTest, ABalanceThatMovesOutsideTheRoomIsToldToTheOthers) {
    Player& a = join("ann");
    enter(a);
    Player& b = join("ben");
    enter(b);
    run(1);
    settle();
    // An award taken while seated pays by the role's own pushes alone; the room tells the others at its next tell.
    server.state().roles().find(a.roleId)->gold += 1000;
    run(0.6);
    settle();
    EXPECT_EQ(b.told[a.roleId], Roles::startGold + 1000);
}

// The effects a script starts on demand, in a room without robots and with the board-wide bomb in its table.
class RoomEffectsTest : public GameRoomTest {
protected:
    RoomEffectsTest() : GameRoomTest(roomResources(true), 0) {}
};

TEST_F(RoomEffectsTest, AScriptSeatsAPlayerOnTopAndStartsABombATideAndAFreeze) {
    FishRooms& rooms = server.state().rooms();
    // Holds for the next entry alone: ann gets seat 1, and ben after her gets 3, the usual first
    // seat.
    rooms.seatNext(1);
    Player& a = join("ann");
    enter(a);
    Player& b = join("ben");
    enter(b);
    EXPECT_EQ(seatOf(a), 1);
    EXPECT_EQ(seatOf(b), 3);
    run(3);
    settle();

    // The bomb swims in where every screen shows it, and goes off for the first player once the clients have it.
    rooms.dropBomb();
    settle();
    ASSERT_FALSE(b.born.empty());
    // The latest birth heard is the bomb's, because the wait above ends as soon as its push has
    // come. It is copied, since the list may grow and move.
    const catch_fish::FishInfo bomb = b.born.back();
    ASSERT_EQ(bomb.type(), CatchFishConst::GLOBAL_BOMB);
    // Where the bomb is now: its age in ticks divided by the ticks in a second gives the time on
    // the path. Born 300 ticks ago, it would be at the point for 3.0 seconds.
    const Vec2 at = room(a)
                        .tables()
                        .path(bomb.path_id())
                        ->at(static_cast<double>(room(a).ticks() - bomb.born_time()) / FishRoom::TICKS);
    EXPECT_TRUE(at.x > 200 && at.x < 824 && at.y > 100 && at.y < 476) << at.x << ", " << at.y;
    const size_t onBoard = room(a).fishes().size();
    run(1);
    settle();
    // After one second the bomb has not gone off yet; after two it has. The delay gives the
    // clients time to show it first.
    EXPECT_FALSE(a.heardOf("drop " + std::to_string(a.roleId)));
    run(1);
    settle();
    EXPECT_TRUE(b.heardOf("drop " + std::to_string(a.roleId)));
    EXPECT_FALSE(room(a).fishes().contains(bomb.object_id()));
    // The bomb took other fish with it: the board is smaller even if new ones were born meanwhile.
    EXPECT_LT(room(a).fishes().size(), onBoard);
    // Ann has not fired a shot, so the gain comes from the bomb.
    EXPECT_GT(server.state().roles().find(a.roleId)->gold, Roles::startGold);

    rooms.startTide();
    run(0.1);
    settle();
    EXPECT_EQ(b.count("tide"), 1);
    EXPECT_TRUE(room(a).fishes().empty());

    // A second freeze while frozen starts none.
    rooms.freeze();
    rooms.freeze();
    settle();
    EXPECT_EQ(a.count("freeze"), 1);
    EXPECT_EQ(b.count("freeze"), 1);
}

TEST_F(GameRoomTest, PrivateRoomsKeepTheirPasswordAndRobotsOut) {
    Player& a = join("ann");
    catch_fish::CreateVipRoom create;
    create.set_password("k3y");
    create.set_min_gun_level(5);
    auto created = ask(*a.session, M_CatchFish::createVipRoom, create);
    ASSERT_TRUE(created.ok());
    // One player although this server runs two robots, so they stay out of private rooms.
    EXPECT_EQ(created.data->players_size(), 1);
    EXPECT_EQ(created.data->min_gun_level(), 5);
    const int32_t roomId = created.data->room_id();
    auto list = ask(*a.session, M_CatchFish::getVipRoomList);
    ASSERT_EQ(list.data->rooms_size(), 1);
    // The list tells that there is a password, not what it is.
    EXPECT_TRUE(list.data->rooms(0).has_password());

    Player& b = join("ben");
    catch_fish::EnterVipRoom enterVip;
    enterVip.set_room_id(roomId);
    enterVip.set_password("nope");
    EXPECT_EQ(ask(*b.session, M_CatchFish::enterVipRoom, enterVip).errorCode, CatchFishError::vipRoomPasswordError);
    enterVip.set_password("k3y");
    EXPECT_EQ(ask(*b.session, M_CatchFish::enterVipRoom, enterVip).data->players_size(), 2);
    // Thirteen characters are too many for a password, and the request is refused as a bad
    // argument.
    create.set_password("more-than-ten");
    EXPECT_EQ(ask(*a.session, M_CatchFish::createVipRoom, create).errorCode, SystemError::argument);
}

TEST_F(GameRoomTest, APrivateRoomCostsItsCreatorAndGoesWhenEmptied) {
    Player& a = join("ann");
    // Stands for no push yet, a value that no balance here takes.
    int64_t pushed = -1;
    a.session->addEventListener(owner, M_Role::onGoldUpdate, [&](const ServerEvent<int64_t>& e) { pushed = *e.data; });
    RoleRecord& role = *server.state().roles().find(a.roleId);
    const int64_t before = role.gold;
    catch_fish::CreateVipRoom create;
    auto created = ask(*a.session, M_CatchFish::createVipRoom, create);
    ASSERT_TRUE(created.ok());
    EXPECT_EQ(role.gold, before - FishRooms::CREATE_VIP_ROOM_COST);
    EXPECT_EQ(pushed, role.gold);
    // The price is taken before the reply is written, so the creator's first view of the room
    // already shows the new balance.
    EXPECT_EQ(created.data->players(0).gold(), role.gold);
    const int32_t first = created.data->room_id();

    // Short of the price: refused, and nothing changes, the room sat in neither.
    role.gold = FishRooms::CREATE_VIP_ROOM_COST - 1;
    EXPECT_EQ(ask(*a.session, M_CatchFish::createVipRoom, create).errorCode, GameError::goldNotEnough);
    EXPECT_EQ(role.gold, FishRooms::CREATE_VIP_ROOM_COST - 1);
    EXPECT_EQ(room(a).id(), first);
    EXPECT_EQ(ask(*a.session, M_CatchFish::getVipRoomList).data->rooms_size(), 1);

    // A minimum above the player's cannon is refused on entering; leaving for a public room empties the room.
    Player& b = join("ben");
    server.state().roles().find(b.roleId)->gunLevel = 1;
    create.set_min_gun_level(100);
    role.gold = before;
    // Ann's cannon is put above the minimum of 100 that she asks for, and ben's stands at 1, below
    // it.
    role.gunLevel = 1000;
    // Creating the second room takes ann out of the first. She was alone in both, so the empty
    // list at the end shows that each room went when she left it.
    const int32_t second = ask(*a.session, M_CatchFish::createVipRoom, create).data->room_id();
    catch_fish::EnterVipRoom enterVip;
    enterVip.set_room_id(second);
    EXPECT_EQ(ask(*b.session, M_CatchFish::enterVipRoom, enterVip).errorCode, CatchFishError::gunLevelTooLow);
    enter(a);
    EXPECT_EQ(ask(*a.session, M_CatchFish::getVipRoomList).data->rooms_size(), 0);
}

TEST_F(GameRoomTest, AFullPrivateRoomRefusesTheFifth) {
    Player& host = join("host");
    // An unset request makes a room with no password and no minimum level, so seats are the one
    // thing that can refuse a guest.
    const int32_t id = ask(*host.session, M_CatchFish::createVipRoom, catch_fish::CreateVipRoom()).data->room_id();
    catch_fish::EnterVipRoom enterVip;
    enterVip.set_room_id(id);
    for (const char* account : {"p2", "p3", "p4"})
        ASSERT_TRUE(ask(*join(account).session, M_CatchFish::enterVipRoom, enterVip).ok());
    EXPECT_EQ(ask(*join("p5").session, M_CatchFish::enterVipRoom, enterVip).errorCode, CatchFishError::roomFull);
}

}  // namespace
}  // namespace ondavel::test

namespace ondavel::test {
namespace {

// A preset said in quick chat reaches the players seated in the speaker's room, the speaker too, and nobody else;
// said outside any room, it reaches everyone playing.
TEST_F(GameRoomTest, QuickChatIsHeardInTheSpeakersRoom) {
    Player& a = join("ann");
    Player& b = join("ben");
    Player& c = join("cat");
    enter(a);
    enter(b);
    // Chat is shared by room, so the checks below hold only if the two sit together.
    ASSERT_EQ(room(a).id(), room(b).id());
    // The common listeners do not cover chat, so this test adds its own. The pointer is copied
    // into the handler, as the loop variable changes with each pass.
    for (Player* p : {&a, &b, &c})
        p->session->addEventListener(owner, M_Chat::onSpeakToWorld, [p](const ServerEvent<chat::ChatMsg>& e) {
            p->heard.push_back("chat " + std::to_string(e.data->sender()));
        });
    chat::SpeakMsg said;
    said.set_msg_id(1);  // a face of the chat table
    ASSERT_TRUE(ask(*a.session, M_Chat::speakToWorld, said).ok());
    // Cat has not entered a room, so her words go to all three, while ann's stay with ann and ben.
    ASSERT_TRUE(ask(*c.session, M_Chat::speakToWorld, said).ok());
    settle();
    const std::string fromA = "chat " + std::to_string(a.roleId);
    const std::string fromC = "chat " + std::to_string(c.roleId);
    EXPECT_TRUE(a.heardOf(fromA));
    EXPECT_TRUE(b.heardOf(fromA));
    EXPECT_FALSE(c.heardOf(fromA));
    for (Player* p : {&a, &b, &c}) EXPECT_TRUE(p->heardOf(fromC)) << p->roleId;
}

}  // namespace
}  // namespace ondavel::test
