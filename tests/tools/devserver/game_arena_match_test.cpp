// The arena's matches on the local server: entering a begun room, bullets and scores instead of gold, the firing
// window, offline and given-up players, coming back after a lost connection, and the end with its places, award
// and records.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/errors/catch_fish_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_auth.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_role.h"
#include "app/models/catch_fish/catch_fish_const.h"
#include "dev_server_fixture.h"
#include "devserver/arena_hall.h"
#include "devserver/arena_match.h"
#include "devserver/arena_matches.h"
#include "devserver/fish_room.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/auth.pb.h"
#include "proto/catch_fish.pb.h"

namespace ondavel::test {
namespace {

// Plays matches with two real client sessions, while the tests reach into the server's state in
// the same process to set seats and scores or to check what a reply does not show.
class ArenaMatchServerTest : public DevServerTest {
protected:
    // One logged-in client and the pushes it has received, each list in order of arrival, so
    // back() is the latest.
    struct Player {
        std::unique_ptr<Session> session;
        int32_t roleId = 0;
        std::vector<catch_fish::PlayerStateInfo> states;
        std::vector<catch_fish::ArenaGoldInfo> bullets;
        std::vector<catch_fish::ArenaOver> over;
        std::vector<int32_t> treasure;
        std::vector<int64_t> gold;
    };
    // With fresh set, the account is registered and given a role; without it, an account made
    // earlier logs in again and gets its existing role. Listeners are added after the login, so
    // the lists hold only what is read from then on.
    std::unique_ptr<Player> logIn(const std::string& account, bool fresh = true) {
        auto player = std::make_unique<Player>();
        player->session = connect();
        if (fresh) {
            player->roleId = playAs(*player->session, account, account, 2);
        } else {
            auto reply = logInAs(*player->session, account, post(accountForm("login", account, "pass-word"))->data);
            EXPECT_TRUE(reply.ok());
            player->roleId = reply.data.value_or(auth::LoginResponse()).role_id();
        }
        // The listeners keep this plain pointer. It stays valid when the unique_ptr is returned,
        // since the Player itself does not move on the heap.
        Player* p = player.get();
        Session& s = *player->session;
        s.addEventListener(owner, M_CatchFish::onPlayerStateUpdate, [p](const auto& e) {
            if (e.data) p->states.push_back(*e.data);
        });
        s.addEventListener(owner, M_CatchFish::onArenaGoldUpdate, [p](const auto& e) {
            if (e.data) p->bullets.push_back(*e.data);
        });
        s.addEventListener(owner, M_CatchFish::onArenaOver, [p](const auto& e) {
            if (e.data) p->over.push_back(*e.data);
        });
        s.addEventListener(owner, M_Role::onTreasureUpdate, [p](const auto& e) {
            if (e.data) p->treasure.push_back(*e.data);
        });
        s.addEventListener(owner, M_Role::onGoldUpdate, [p](const auto& e) {
            if (e.data) p->gold.push_back(*e.data);
        });
        return player;
    }
    RoleRecord& role(const Player& player) { return *server.state().roles().find(player.roleId); }
    // Host and guest in one begun room of level 1, robots on the two other seats.
    int32_t begin(Player& host, Player& guest) {
        // Written straight into the records, so both roles hold the same known amount before the
        // room is created and joined.
        role(host).treasure = role(guest).treasure = 100;
        catch_fish::ArenaRequest request;
        request.set_type(2);
        request.set_level(1);
        const int32_t id = *ask(*host.session, M_CatchFish::createArena, request).data;
        // The guest joins with the host's own request, now carrying the room's id. The same id
        // later names the match.
        request.set_room_id(id);
        EXPECT_TRUE(ask(*guest.session, M_CatchFish::joinArena, request).ok());
        EXPECT_TRUE(server.state().arenaHall().fill(id));
        return id;
    }
    // Needs a match that is still running. Once it is over the lookup gives null, so a test of
    // that asks arenaMatches() itself.
    ArenaMatch& match(int32_t id) { return *server.state().arenaMatches().match(id); }
    catch_fish::FireInfo shot() {
        catch_fish::FireInfo fire;
        fire.set_fire_angle(1.5F);
        fire.set_fire_time(0);
        return fire;
    }
    // Moves the server's clock on in steps, polling it.
    void run(double seconds) {
        // Only the server moves here: the engine is not stepped, so pushes sent meanwhile reach
        // the players' lists in a later pumpUntil. Time passes in whole steps, so run(0.3) takes
        // two and advances 0.5 s.
        for (double t = 0; t < seconds; t += 0.25) {
            clock->advance(0.25);
            server.poll();
        }
    }
};

TEST_F(ArenaMatchServerTest, AMatchFiresBulletsOnlyInItsWindowAndScoresWithoutTouchingTheWallet) {
    auto host = logIn("host");
    auto guest = logIn("guest");
    const int32_t id = begin(*host, *guest);
    EXPECT_EQ(ask(*host->session, M_CatchFish::enterArena, id + 1).errorCode, CatchFishError::arenaNotExist);
    const auto entered = ask(*host->session, M_CatchFish::enterArena, id);
    ASSERT_TRUE(entered.ok());
    const catch_fish::RoomInfo& room = *entered.data;
    EXPECT_EQ(room.players_size(), 4);
    EXPECT_EQ(room.type(), 2);
    EXPECT_EQ(room.level(), 1);
    EXPECT_EQ(room.min_gun_level(), 100);
    // cur_time and create_time are in seconds, while end_time counts milliseconds from the room's
    // creation. The subtraction gives the seconds since creation, so both sides below compare the
    // time left: the lead plus 120 s of play.
    const double now = room.cur_time() - static_cast<double>(room.create_time());
    EXPECT_NEAR(static_cast<double>(room.end_time()) / 1000 - now, ArenaMatch::LEAD_SECONDS + 120, 0.01);
    for (const auto& player : room.players()) {
        // In an arena the gold field carries the seat's bullets, not the wallet.
        EXPECT_EQ(player.gold(), 50000) << player.role_id();
        EXPECT_EQ(player.state(), CatchFishConst::NORMAL);
        EXPECT_GE(player.gun_level(), 100);
    }
    ASSERT_TRUE(ask(*guest->session, M_CatchFish::enterArena, id).ok());
    // Both entered: the hall lists the room no more.
    EXPECT_EQ(server.state().arenaHall().room(id), nullptr);

    const int64_t gold = role(*host).gold;
    // The lead is still running, and a shot in it is refused with the same error as one that
    // cannot be paid for.
    EXPECT_EQ(ask(*host->session, M_CatchFish::fire, shot()).errorCode, GameError::goldNotEnough);
    run(ArenaMatch::LEAD_SECONDS + 0.25);
    ASSERT_TRUE(ask(*host->session, M_CatchFish::fire, shot()).ok());
    FishRoom::Seat& seat = *match(id).room().seatOf(host->roleId);
    // A shot costs its gun level in bullets: at level 100, 49900 remain.
    EXPECT_EQ(seat.bullets, 50000 - seat.gunLevel);
    // The guest must hear of the host's shot. The latest push has to name the host and match the
    // seat's present count, since pushes about other seats may arrive as well.
    ASSERT_TRUE(pumpUntil([&] {
        return !guest->bullets.empty() && guest->bullets.back().role_id() == host->roleId &&
               guest->bullets.back().gold() == seat.bullets;
    }));
    // A catch scores; neither a shot nor a catch moves the wallet.
    match(id).room().addGold(seat, 640);
    // In a match addGold raises the score alone; the bullets stay where the shot left them.
    EXPECT_EQ(seat.score, 640);
    EXPECT_EQ(seat.bullets, 50000 - seat.gunLevel);
    EXPECT_EQ(role(*host).gold, gold);
    run(1);
    EXPECT_TRUE(host->gold.empty());
}

// The seat belongs to the role and not to the connection, so a new session of the same account
// finds it through getDoingArena and takes it up again.
TEST_F(ArenaMatchServerTest, APlayerWhoseConnectionDropsIsOfflineUntilHeEntersAgainWithHisSeatAsHeLeftIt) {
    auto host = logIn("stayer");
    auto guest = logIn("leaver");
    const int32_t id = begin(*host, *guest);
    ASSERT_TRUE(ask(*host->session, M_CatchFish::enterArena, id).ok());
    ASSERT_TRUE(ask(*guest->session, M_CatchFish::enterArena, id).ok());
    FishRoom::Seat& left = *match(id).room().seatOf(guest->roleId);
    // Values that no new seat has, so finding them after the return proves that the seat was kept
    // and not dealt anew.
    left.bullets = 31200;
    left.score = 8640;

    guest->session->close();
    guest.reset();
    // The server notices the closed connection when polled, and the host's session reads the push
    // on its poll timer; hence frames of that period.
    ASSERT_TRUE(pumpUntil([&] { return !host->states.empty(); }, Session::pollInterval));
    EXPECT_EQ(host->states.back().state(), CatchFishConst::OFFLINE);

    auto back = logIn("leaver", false);
    const auto doing = ask(*back->session, M_CatchFish::getDoingArena);
    ASSERT_TRUE(doing.ok() && doing.data->has_room_id());
    EXPECT_EQ(doing.data->room_id(), id);
    EXPECT_EQ(doing.data->players_size(), 4);
    const auto again = ask(*back->session, M_CatchFish::enterArena, id);
    ASSERT_TRUE(again.ok());
    for (const auto& player : again.data->players()) {
        if (player.role_id() != back->roleId) continue;
        EXPECT_EQ(player.gold(), 31200);
        EXPECT_EQ(player.score(), 8640);
        EXPECT_EQ(player.state(), CatchFishConst::NORMAL);
    }
    // Exactly two: OFFLINE, then NORMAL. The guest's first entry must therefore have pushed no
    // state to the host.
    ASSERT_TRUE(pumpUntil([&] { return host->states.size() == 2; }, Session::pollInterval));
    EXPECT_EQ(host->states.back().state(), CatchFishConst::NORMAL);
}

TEST_F(ArenaMatchServerTest, APlayerWhoGivesUpBeforeEnteringIsGivenUpToTheOthersAndCannotEnter) {
    auto host = logIn("player");
    auto guest = logIn("giver");
    const int32_t id = begin(*host, *guest);
    ASSERT_TRUE(ask(*host->session, M_CatchFish::enterArena, id).ok());
    // The guest holds a seat from joining the room, so he can give up a match he has not entered.
    ASSERT_TRUE(ask(*guest->session, M_CatchFish::giveUpArena, id).ok());
    ASSERT_TRUE(pumpUntil([&] { return !host->states.empty(); }, Session::pollInterval));
    EXPECT_EQ(host->states.back().role_id(), guest->roleId);
    EXPECT_EQ(host->states.back().state(), CatchFishConst::GIVE_UP);
    // The match goes on for the host, so the refusal is arenaOver and not the arenaNotExist that
    // an unknown id gets.
    EXPECT_EQ(ask(*guest->session, M_CatchFish::enterArena, id).errorCode, CatchFishError::arenaOver);
    EXPECT_FALSE(ask(*guest->session, M_CatchFish::getDoingArena).data->has_room_id());
}

TEST_F(ArenaMatchServerTest, TheEndRanksByScoreWithTiesBySeatPaysTheWinnerAndRecordsEachPlayer) {
    auto host = logIn("winner");
    auto guest = logIn("second");
    const int32_t id = begin(*host, *guest);
    ASSERT_TRUE(ask(*host->session, M_CatchFish::enterArena, id).ok());
    ASSERT_TRUE(ask(*guest->session, M_CatchFish::enterArena, id).ok());
    // With all four scores at 500, only the seat position can order the places. The clock stands
    // still until they are read, so no robot can score in between.
    for (auto& [pos, seat] : match(id).room().seats()) match(id).room().seatOf(seat.roleId)->score = 500;
    const std::vector<const FishRoom::Seat*> tied = match(id).places();
    for (size_t i = 1; i < tied.size(); ++i) EXPECT_LT(tied[i - 1]->pos, tied[i]->pos);

    // Read after the room has begun, so that whatever joining did to the treasure is already in it
    // and only the award can follow.
    const int32_t treasure = role(*host).treasure;
    // Robots keep playing to the end: the host makes sure of the first place.
    match(id).room().seatOf(host->roleId)->score = 1'000'000'000;
    // Runs half a second past the end, which comes after the lead and 120 s of play.
    run(ArenaMatch::LEAD_SECONDS + 120 + 0.5);
    // The server sent the results during run; the sessions read them only here.
    ASSERT_TRUE(pumpUntil([&] { return !host->over.empty() && !guest->over.empty(); }, Session::pollInterval));
    const catch_fish::ArenaOver& over = host->over.back();
    ASSERT_EQ(over.items_size(), 4);
    EXPECT_EQ(over.items(0).nickname(), "winner");
    EXPECT_EQ(over.items(0).award(), 19);
    EXPECT_EQ(over.items(0).goods_id(), 2);
    EXPECT_EQ(over.items(0).point(), 19);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(over.items(i).rank(), i + 1);
        EXPECT_EQ(over.items(i).award(), 0);
        EXPECT_GE(over.items(i - 1).score(), over.items(i).score());
    }
    EXPECT_EQ(role(*host).treasure, treasure + 19);
    ASSERT_TRUE(pumpUntil([&] { return !host->treasure.empty(); }, Session::pollInterval));
    // The push carries the new total, not the 19 that were added.
    EXPECT_EQ(host->treasure.back(), treasure + 19);
    ASSERT_EQ(role(*host).arenaResults.size(), 1U);
    EXPECT_EQ(role(*host).arenaResults[0].rank, 1);
    EXPECT_EQ(role(*host).arenaResults[0].award, 19);
    ASSERT_EQ(role(*guest).arenaResults.size(), 1U);
    // The guest's exact place depends on what the robots scored after the tie, so only the first
    // place is ruled out.
    EXPECT_GT(role(*guest).arenaResults[0].rank, 1);
    EXPECT_EQ(role(*guest).arenaResults[0].level, 1);

    // Over and gone: no match to report, and no shot lands.
    EXPECT_EQ(server.state().arenaMatches().match(id), nullptr);
    EXPECT_FALSE(ask(*host->session, M_CatchFish::getDoingArena).data->has_room_id());
    EXPECT_FALSE(ask(*host->session, M_CatchFish::fire, shot()).ok());
}

}  // namespace
}  // namespace ondavel::test
