// The room controller on the local server, over real sockets: the room comes as a room change, and the client's
// bullet numbers stay the server's through a shot refused for cooling.
#include <gtest/gtest.h>

#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/catch_fish/catch_fish_view_name.h"
#include "devserver/fish_room.h"
#include "devserver/fish_rooms.h"
#include "devserver/server_state.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

struct SceneStandIn : ViewBase {
    explicit SceneStandIn(const CatchSceneParams& params) : ctrl(params.ctrl) {}
    Ref<CatchFishCtrl> ctrl;
};

class RoomLoopbackTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        fixture.app().views().substitute<SceneStandIn>(CATCH_FISH_VIEW);
        ctrls().get<RoleCtrl>().getModel().setRoleId(roleId);
        ctrls().get<CatchFishCtrl>().enterRoom();
        ASSERT_TRUE(pumpUntil([] { return ctrls().get<GameCtrl>().getCatchFishView() != nullptr; }));
        ctrls().get<CatchFishCtrl>().unfreezeEvents();
    }
    CatchFishModel& model() { return ctrls().get<CatchFishCtrl>().getModel(); }
    // The own shot as the scene fires it: numbered, sent, and handed to the model.
    int shoot() {
        const int number = model().getNextBulletId(roleId);
        const FireInfo fire{.roleId = roleId, .fireAngle = 1.2, .fireTime = model().getNowTime()};
        ctrls().get<CatchFishCtrl>().fire(fire);
        model().onFire(fire);
        return number;
    }
    const FishRoom::Seat& serverSeat() { return *server.state().rooms().roomOf(roleId)->seatOf(roleId); }
};

TEST_F(RoomLoopbackTest, TheRoomSeatsThePlayerAtTheBottomOnAnUnturnedBoard) {
    const RoomInfo* room = model().getRoomInfo();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(model().isRotate());
    EXPECT_EQ(model().getSelfPlayer()->pos, 3);
    EXPECT_EQ(model().getSelfViewPos(), 3);
    EXPECT_NEAR(model().getNowTime(), server.state().rooms().roomOf(roleId)->clock(), 0.02);
}

TEST_F(RoomLoopbackTest, AShotRefusedForCoolingKeepsTheNumbersOfBothSidesTogether) {
    int shown = 0;
    Lifetime listening;
    model().addEventListener(CatchFishModel::EVENT_FIRE, listening, [&] { ++shown; });
    // Two shots in one frame: the second comes while the cannon cools.
    EXPECT_EQ(shoot(), 1);
    EXPECT_EQ(shoot(), 2);
    roundTrip();
    advance(0.2, 0.05);
    EXPECT_EQ(shoot(), 3);
    roundTrip();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(serverSeat().lastBullet, 3);
    EXPECT_EQ(model().getNextBulletId(roleId), 4);
    // The balance follows the server's, two shots at level 10 down.
    advance(1, 0.25);
    roundTrip();
    EXPECT_EQ(model().getSelfPlayer()->gold, serverRole().gold);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getGold(), serverRole().gold);
}

}  // namespace
}  // namespace ondavel::test
