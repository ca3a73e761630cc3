// The arena's waiting rooms on the local server: fees, passwords, robots filling the seats, the start, and the list
// that never carries a password.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/errors/catch_fish_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_auth.h"
#include "app/messages/m_catch_fish.h"
#include "dev_server_fixture.h"
#include "devserver/arena_hall.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/auth.pb.h"
#include "proto/catch_fish.pb.h"

namespace ondavel::test {
namespace {

// Players talk to the server through requests, while the tests also reach into its state to set a
// role's treasure or move a room on. A fee therefore shows as an exact difference in the role
// record.
class ArenaServerTest : public DevServerTest {
protected:
    struct Player {
        std::unique_ptr<Session> session;
        int32_t roleId = 0;
        std::vector<catch_fish::ArenaRoom> heard;
        std::vector<int32_t> begun;
    };
    // The listeners write through a raw pointer to the Player, so it lives on the heap: handing
    // the unique_ptr to the caller leaves its address unchanged. Copying or moving the Player
    // itself would leave them writing to the old one.
    std::unique_ptr<Player> join(const std::string& account) {
        auto player = std::make_unique<Player>();
        player->session = connect();
        player->roleId = playAs(*player->session, account, account, 2);
        Player* p = player.get();
        player->session->addEventListener(owner, M_CatchFish::onJoinArenaInfoUpdate,
                                          [p](const ServerEvent<catch_fish::ArenaRoom>& event) {
                                              if (event.data) p->heard.push_back(*event.data);
                                          });
        player->session->addEventListener(owner, M_CatchFish::onArenaBegin, [p](const ServerEvent<int32_t>& event) {
            if (event.data) p->begun.push_back(*event.data);
        });
        return player;
    }
    // The result of find is dereferenced unchecked, so the player must have come from join, which
    // creates the role first.
    RoleRecord& role(const std::unique_ptr<Player>& player) { return *server.state().roles().find(player->roleId); }
    // An id of 0 goes with creating a room, where the server picks the id; joining passes the id
    // that createArena returned.
    static catch_fish::ArenaRequest room(int level, const std::string& password = "", int32_t id = 0) {
        catch_fish::ArenaRequest request;
        request.set_room_id(id);
        request.set_type(2);
        request.set_level(level);
        request.set_password(password);
        return request;
    }
};

TEST_F(ArenaServerTest, ALockedRoomAdmitsOnlyItsPasswordAndNoListShowsIt) {
    auto host = join("host");
    auto guest = join("guest");
    role(host).treasure = 100;
    role(guest).treasure = 100;

    const auto created = ask(*host->session, M_CatchFish::createArena, room(2, "s3cret"));
    ASSERT_TRUE(created.ok());
    const int32_t id = *created.data;
    EXPECT_EQ(role(host).treasure, 90);  // the level's fee

    // A refused password must cost nothing, so the guest still holds the full 100 afterwards.
    EXPECT_EQ(ask(*guest->session, M_CatchFish::joinArena, room(2, "wrong", id)).errorCode,
              CatchFishError::arenaPasswordError);
    EXPECT_EQ(role(guest).treasure, 100);
    const auto listed = ask(*guest->session, M_CatchFish::getArenaList);
    ASSERT_TRUE(listed.ok());
    ASSERT_EQ(listed.data->rooms_size(), 1);
    // The listed password is neither the real one nor empty: a client can still tell that the room
    // is locked without learning the word.
    EXPECT_NE(listed.data->rooms(0).password(), "s3cret");
    EXPECT_FALSE(listed.data->rooms(0).password().empty());
    EXPECT_EQ(listed.data->my_room_id(), 0);

    ASSERT_TRUE(ask(*guest->session, M_CatchFish::joinArena, room(2, "s3cret", id)).ok());
    // The emptiness check comes first because back() on an empty vector is undefined.
    ASSERT_TRUE(pumpUntil([&] { return !host->heard.empty() && host->heard.back().players_size() == 2; }));
    for (const auto& pushed : host->heard) EXPECT_NE(pushed.password(), "s3cret");
    EXPECT_EQ(ask(*guest->session, M_CatchFish::getArenaList).data->my_room_id(), id);

    // Leaving before the start pays the fee back; the last player out takes the room with him.
    ASSERT_TRUE(ask(*guest->session, M_CatchFish::cancelJoinArena).ok());
    EXPECT_EQ(role(guest).treasure, 100);
    ASSERT_TRUE(ask(*host->session, M_CatchFish::cancelJoinArena).ok());
    EXPECT_EQ(ask(*host->session, M_CatchFish::getArenaList).data->rooms_size(), 0);
    // The host has already left and his room is gone, so a second cancel finds nothing to leave
    // and cannot pay the fee twice.
    EXPECT_EQ(ask(*host->session, M_CatchFish::cancelJoinArena).errorCode, CatchFishError::arenaNotJoined);
}

TEST_F(ArenaServerTest, RobotsFillAWaitingRoomWhichBeginsAndStaysListedUntilEntered) {
    auto host = join("starter");
    role(host).treasure = 3;
    // A level 1 room costs 5, as the give-up test shows with 50 becoming 45, so 3 is too little.
    // The refusal leaves the host free to create a room once he can pay.
    EXPECT_EQ(ask(*host->session, M_CatchFish::createArena, room(1)).errorCode, GameError::treasureNotEnough);
    role(host).treasure = 50;
    const int32_t id = *ask(*host->session, M_CatchFish::createArena, room(1)).data;

    // One robot a few seconds, the fourth seat begins the room.
    ASSERT_TRUE(pumpUntil([&] { return !host->begun.empty(); }, 0.5));
    // Comparing the whole vector also proves that the begin push came exactly once. The four seats
    // are then the host and three robots.
    EXPECT_EQ(host->begun, std::vector<int32_t>{id});
    EXPECT_TRUE(host->heard.back().is_began());
    EXPECT_EQ(host->heard.back().players_size(), 4);
    // The host still has his seat, so the code is arenaBegan and not arenaNotJoined: the way out
    // with a refund closes at the start.
    EXPECT_EQ(ask(*host->session, M_CatchFish::cancelJoinArena).errorCode, CatchFishError::arenaBegan);

    ArenaHall& hall = server.state().arenaHall();
    ASSERT_NE(hall.roomOfRole(host->roleId), nullptr);
    EXPECT_EQ(ask(*host->session, M_CatchFish::getArenaList).data->rooms_size(), 1);
    // The hall is told directly that the host has entered. He is the one real player, so the room
    // goes at once without waiting for the robots.
    hall.entered(id, host->roleId);
    EXPECT_EQ(hall.room(id), nullptr);
    // A last push with no players tells the client that the room is gone.
    ASSERT_TRUE(pumpUntil([&] { return host->heard.back().players_size() == 0; }));
}

TEST_F(ArenaServerTest, GivingUpABegunRoomLosesTheFeeAndLetsTheRoomGo) {
    auto host = join("quitter");
    role(host).treasure = 50;
    const int32_t id = *ask(*host->session, M_CatchFish::createArena, room(1)).data;
    // Filling the seats by hand begins the room at once, with no waiting for robots.
    ASSERT_TRUE(server.state().arenaHall().fill(id));
    ASSERT_TRUE(ask(*host->session, M_CatchFish::giveUpArena, id).ok());
    // 50 less the fee of 5 leaves 45: unlike cancelling before the start, giving up pays nothing
    // back.
    EXPECT_EQ(role(host).treasure, 45);
    EXPECT_EQ(server.state().arenaHall().room(id), nullptr);
    EXPECT_EQ(ask(*host->session, M_CatchFish::giveUpArena, id).errorCode, CatchFishError::arenaNotJoined);
}

}  // namespace
}  // namespace ondavel::test
