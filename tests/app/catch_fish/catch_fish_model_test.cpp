// The room model: seats as this client draws them, the fire geometry, the room clock, the shot queues and the
// pushes' bookkeeping.
#include "app/models/catch_fish/catch_fish_model.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "room_fixture.h"

namespace ondavel {
namespace {

constexpr int32_t SELF = test::RoomFixture::SELF;
constexpr int32_t OTHER = 8;
constexpr double PI = std::numbers::pi;

class CatchFishModelTest : public test::RoomFixture {
protected:
    // A room created `age` seconds ago by a server clock `lag` seconds behind the device's, with the own player in
    // `seat` and another player across the board.
    RoomInfo room(int seat, double age = 0, double lag = 0) {
        RoomInfo info;
        info.curTime = deviceNow() - lag;
        info.createTime = info.curTime - age;
        info.players[SELF] = {.roleId = SELF, .pos = seat, .gold = 100, .gunType = 1, .gunLevel = 10};
        info.players[OTHER] = {.roleId = OTHER, .pos = seat <= 2 ? 3 : 1, .gold = 500};
        return info;
    }
    // Writes down every shot shown, as "role@time".
    void recordShots() {
        model.addEventListener(CatchFishModel::EVENT_FIRE, owner, [this](const FireInfo& fire) {
            shots.push_back(std::to_string(fire.roleId) + "@" + std::to_string(static_cast<int>(fire.fireTime)));
        });
    }

    CatchFishModel model;
    std::vector<std::string> shots;
};

TEST_F(CatchFishModelTest, TopSeatsSeeTheBoardTurnedAndEveryoneSitsAtTheBottom) {
    struct Case {
        int seat;
        bool turned;
        std::vector<int> viewSeats;  // of seats 1 to 4
    };
    for (const Case& c : {Case{1, true, {3, 4, 1, 2}}, Case{2, true, {3, 4, 1, 2}}, Case{3, false, {1, 2, 3, 4}},
                          Case{4, false, {1, 2, 3, 4}}}) {
        model.setRoomInfo(room(c.seat));
        EXPECT_EQ(model.isRotate(), c.turned) << c.seat;
        std::vector<int> seen;
        for (int seat = 1; seat <= 4; ++seat) seen.push_back(model.getViewPosOfPlayer(seat));
        EXPECT_EQ(seen, c.viewSeats) << c.seat;
        EXPECT_EQ(model.getSelfViewPos(), c.viewSeats[c.seat - 1]);
        EXPECT_GE(model.getSelfViewPos(), 3);
    }
}

TEST_F(CatchFishModelTest, ShotsAimFromTheOwnCannonAsDrawnAndStartAtTheSeatInBoardSpace) {
    // Seat 4, unturned: its cannon is drawn at (300, 576). Straight up the screen is straight up the board.
    model.setRoomInfo(room(4));
    EXPECT_NEAR(model.getFireAngle(300, 100), PI / 2, 1e-9);
    EXPECT_NEAR(model.getFireAngle(600, 576), 0, 1e-9);
    EXPECT_NEAR(model.getFireDistance(600, 176), 500, 1e-9);
    const Vec2 start = model.getFireStartPosition(SELF, PI / 2);
    EXPECT_NEAR(start.x, 300, 1e-4);
    EXPECT_NEAR(start.y, 575, 1e-4);

    // Seat 1, turned: drawn at (724, 576); up the screen is down the board from (300, 0).
    model.setRoomInfo(room(1));
    const double angle = model.getFireAngle(724, 100);
    EXPECT_NEAR(angle, 3 * PI / 2, 1e-9);
    const Vec2 down = model.getFireStartPosition(SELF, angle);
    EXPECT_NEAR(down.x, 300, 1e-4);
    EXPECT_NEAR(down.y, 1, 1e-4);
    EXPECT_NEAR(model.getFireDistance(724, 100), 476, 1e-9);
    // A shot of the other player, from seat 3 at the bottom of the board.
    const Vec2 other = model.getFireStartPosition(OTHER, PI / 2);
    EXPECT_NEAR(other.x, 724, 1e-4);
    EXPECT_NEAR(other.y, 575, 1e-4);
}

TEST_F(CatchFishModelTest, TheRoomClockRunsFromTheRoomsCreationInServerTime) {
    // The server's clock is 5 s behind this device's, and the room is 100.25 s old.
    model.setRoomInfo(room(3, 100.25, 5));
    EXPECT_NEAR(model.getDiffTimeToServer(), 5, 1e-3);
    EXPECT_NEAR(model.getNowTime(), 100.25, 1e-3);
    frame(2.5);
    EXPECT_NEAR(model.getNowTime(), 102.75, 1e-3);
}

TEST_F(CatchFishModelTest, AbsentFreezeAndMinimumLevelMeanNotFrozenAndTen) {
    model.setRoomInfo(room(3));
    EXPECT_FALSE(model.isFrozen());
    EXPECT_EQ(model.getFreezeTime(), 0);
    EXPECT_EQ(model.getMinGunLevel(), 10);
    int frozen = 0;
    int thawed = 0;
    model.addEventListener(CatchFishModel::EVENT_ENTER_FROZEN, owner,
                           [&](const FreezeInfo& f) { frozen = int(f.freezeTime); });
    model.addEventListener(CatchFishModel::EVENT_CANCEL_FROZEN, owner, [&] { ++thawed; });
    model.onFreeze({.freezeTime = 1234});
    EXPECT_TRUE(model.isFrozen());
    EXPECT_EQ(model.getFreezeTime(), 1234);
    EXPECT_EQ(frozen, 1234);
    model.onUnfreeze();
    EXPECT_FALSE(model.isFrozen());
    EXPECT_EQ(thawed, 1);

    RoomInfo strict = room(3);
    strict.minGunLevel = 0;
    model.setRoomInfo(strict);
    EXPECT_EQ(model.getMinGunLevel(), 0);
}

TEST_F(CatchFishModelTest, ShotsOlderThanTwentySecondsOrOfStrangersAreDropped) {
    model.setRoomInfo(room(3, 100));
    recordShots();
    model.onFire({.roleId = SELF, .fireAngle = 1, .fireTime = 80});
    model.onFire({.roleId = SELF, .fireAngle = 1, .fireTime = 79.99});
    model.onFire({.roleId = 99, .fireAngle = 1, .fireTime = 100});
    model.onFire({.roleId = SELF, .fireAngle = std::numeric_limits<double>::quiet_NaN(), .fireTime = 100});
    model.onFire({.roleId = OTHER, .fireAngle = 1, .fireTime = 79.99});
    // Only the own shot exactly 20 s old: the own are shown at once, and the other's stale one was never queued.
    EXPECT_EQ(shots, std::vector<std::string>{"7@80"});
    model.update();
    EXPECT_EQ(shots.size(), 1U);
}

TEST_F(CatchFishModelTest, AnotherPlayersBurstIsShownOneShotAFrameAtLeastATenthApart) {
    model.setRoomInfo(room(3, 100));
    recordShots();
    for (int t : {97, 98, 99}) model.onFire({.roleId = OTHER, .fireAngle = 0, .fireTime = double(t)});
    EXPECT_TRUE(shots.empty());
    std::vector<double> shownAt;
    model.addEventListener(CatchFishModel::EVENT_FIRE, owner, [&] { shownAt.push_back(deviceNow()); });
    for (int i = 0; i < 30; ++i) {
        model.update();
        frame(1.0 / 60);
    }
    EXPECT_EQ(shots, (std::vector<std::string>{"8@97", "8@98", "8@99"}));
    ASSERT_EQ(shownAt.size(), 3U);
    EXPECT_GT(shownAt[1] - shownAt[0], CatchFishConst::MIN_FIRE_INTERVAL);
    EXPECT_GT(shownAt[2] - shownAt[1], CatchFishConst::MIN_FIRE_INTERVAL);
}

TEST_F(CatchFishModelTest, BulletNumbersRunPerPlayerAndARefusedOwnShotGivesItsNumberBack) {
    model.setRoomInfo(room(3));
    EXPECT_EQ(model.getNextBulletId(SELF), 1);
    EXPECT_EQ(model.getNextBulletId(SELF), 2);
    EXPECT_EQ(model.getNextBulletId(OTHER), 1);
    EXPECT_EQ(model.getNextBulletId(99), 0);
    model.onFireFailure();
    EXPECT_EQ(model.getNextBulletId(SELF), 2);

    // Entering again replaces the record and numbers from 1.
    std::vector<int32_t> entered;
    model.addEventListener(CatchFishModel::EVENT_PLAYER_ENTER, owner,
                           [&](const PlayerInfo& p) { entered.push_back(p.roleId); });
    model.onPlayerEnter({.roleId = OTHER, .pos = 2, .gold = 9});
    EXPECT_EQ(entered, std::vector<int32_t>{OTHER});
    EXPECT_EQ(model.getPlayerInfo(OTHER)->pos, 2);
    EXPECT_EQ(model.getNextBulletId(OTHER), 1);
}

TEST_F(CatchFishModelTest, ALeaverIsStillSeatedWhileTold) {
    model.setRoomInfo(room(3));
    int toldSeat = 0;
    int told = 0;
    model.addEventListener(CatchFishModel::EVENT_PLAYER_LEAVE, owner, [&](int32_t roleId) {
        ++told;
        toldSeat = model.getPlayerInfo(roleId)->pos;
    });
    model.onPlayerLeave(99);
    EXPECT_EQ(told, 0);
    model.onPlayerLeave(OTHER);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(toldSeat, 1);
    EXPECT_EQ(model.getPlayerInfo(OTHER), nullptr);
}

TEST_F(CatchFishModelTest, GoldMovesOnlyByTheServersBalanceAndTheOwnReachesTheRole) {
    model.setRoomInfo(room(3));
    std::vector<int64_t> changes;
    model.addEventListener(CatchFishModel::EVENT_PLAYER_GOLD_UPDATE, owner,
                           [&](const GoldChange& change) { changes.push_back(change.add); });
    model.onPlayerGoldUpdate(OTHER, 450);
    model.onPlayerGoldUpdate(SELF, 160);
    model.onPlayerGoldUpdate(99, 1);
    EXPECT_EQ(changes, (std::vector<int64_t>{-50, 60}));
    EXPECT_EQ(model.getPlayerInfo(OTHER)->gold, 450);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getGold(), 160);
}

TEST_F(CatchFishModelTest, TheOwnCannonRowDecidesTheCostAndThePace) {
    // The basic cannon costs 1 a level and fires every 200 ms; the own player holds 100 at level 10.
    model.setRoomInfo(room(3));
    EXPECT_TRUE(model.canFire());
    EXPECT_DOUBLE_EQ(model.getFireInterval(), 0.2);
    model.onUpdateGun({.roleId = SELF, .gunLevel = 101, .gunType = 1});
    EXPECT_FALSE(model.canFire());
    model.onUpdateGun({.roleId = SELF, .gunLevel = 1, .gunType = 999});
    EXPECT_FALSE(model.canFire());
    EXPECT_EQ(model.getFireInterval(), 0);
}

TEST_F(CatchFishModelTest, APrivateRoomKeepsItsOwnTitleCount) {
    model.setRoomInfo(room(3));
    int told = 0;
    model.addEventListener(CatchFishModel::EVENT_TOTAL_PLAYER_UPDATE, owner, [&](int) { ++told; });
    model.onTotalPlayerUpdate(40);
    EXPECT_EQ(model.getRoomInfo()->totalPlayerCount, 40);
    model.setVipRoomId(12);
    model.onTotalPlayerUpdate(41);
    EXPECT_EQ(model.getRoomInfo()->totalPlayerCount, 40);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace ondavel
