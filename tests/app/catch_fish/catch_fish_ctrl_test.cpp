// The room controller against a server the test plays: the hold of the room's pushes and its release, the room
// changes, and what each refusal does.
#include "app/ctrls/catch_fish_ctrl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/game_ctrl.h"
#include "app/errors/catch_fish_error.h"
#include "app/messages/m_catch_fish.h"
#include "app/views/catch_fish/catch_fish_ui_name.h"
#include "app/views/catch_fish/catch_fish_view_name.h"
#include "app/views/catch_fish/fire_controls.h"
#include "proto/catch_fish.pb.h"
#include "room_fixture.h"

namespace ondavel {
namespace {

// Plays the server by hand: a test enters a room through a scripted reply, then serves pushes or
// answers requests and checks the model's events and state. Served bytes reach the controller when
// a frame runs, which serve() does itself. After an entry the room's pushes are held until
// unfreezeEvents(), so tests that need them live call it first. A room change can put another
// controller in place, so the helpers look up the controller and its model again instead of
// keeping them.
constexpr int32_t SELF = test::RoomFixture::SELF;
using test::operator+;

// Never calls unfreezeEvents() itself, so the test decides when the held pushes are released.
struct FakeScene : ViewBase {
    explicit FakeScene(const CatchSceneParams& params) : ctrl(params.ctrl) {}
    Ref<CatchFishCtrl> ctrl;
};

// The heads-up layer, as far as the controller asks things of it.
struct FakeHud : ViewBase, FireControls {
    explicit FakeHud(const CatchFishUIParams&) {}
    // Counted rather than flagged, so a test can tell one stop from a repeated one.
    void stopAutoFire() override { ++autoFireStops; }
    void stopAim() override { ++aimStops; }
    int autoFireStops = 0;
    int aimStops = 0;
};

// Writes the highest byte first: 8 becomes 0, 0, 0, 8. The leave push carries such a bare number,
// not a protobuf message.
Bytes int32Body(int32_t value) {
    Bytes bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
    return bytes;
}

catch_fish::PlayerInfo player(int32_t roleId, int seat) {
    catch_fish::PlayerInfo info;
    info.set_role_id(roleId);
    info.set_pos(seat);
    info.set_gold(1000);
    // Cannon type 1 at level 10 is the starting point that the cannon change test compares
    // against.
    info.set_gun_type(1);
    info.set_gun_level(10);
    return info;
}

class CatchFishCtrlTest : public test::RoomFixture {
protected:
    CatchFishCtrlTest() {
        fixture.app().views().add<FakeScene>(CATCH_FISH_VIEW);
        fixture.app().views().substitute<FakeHud>(CATCH_FISH_UI);
    }

    catch_fish::RoomInfo roomWith(std::initializer_list<std::pair<int32_t, int>> seats, int32_t roomId = 5) {
        catch_fish::RoomInfo room;
        room.set_room_id(roomId);
        room.set_cur_time(deviceNow());
        // The room is about a minute old on entry, so its clock starts near 60 and not at zero.
        room.set_create_time(static_cast<int64_t>(deviceNow()) - 60);
        for (auto [roleId, seat] : seats) *room.add_players() = player(roleId, seat);
        return room;
    }
    // Replies to the last request sent of `message`.
    template <class Req, class Resp>
    void reply(Request<Req, Resp> message, uint16_t errorCode, const Bytes& body = {}) {
        const auto requests = sent();
        // Searched from the newest, so after several shots the reply goes to the last one. It
        // carries that request's own id, which ties the answer to it.
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->id != message.id) continue;
            serve(test::replyFrame(message.id, it->requestId, errorCode, body));
            return;
        }
        // Marks the test as failed but does not stop it; the lines after the call still run.
        ADD_FAILURE() << "no request of message " << message.id;
    }
    // Enters a room through the server's reply; the scene's controller is the room's.
    CatchFishCtrl& enter(const catch_fish::RoomInfo& room) {
        ctrls().get<CatchFishCtrl>().enterRoom();
        reply(M_CatchFish::enterRoom, 0, test::bytesOf(room));
        // Fetched again after the reply, because the room change may have replaced the controller
        // that sent the request.
        return ctrls().get<CatchFishCtrl>();
    }
    CatchFishModel& model() { return ctrls().get<CatchFishCtrl>().getModel(); }
    // Writes down the room events that reach the model, in order.
    void record() {
        // Call after enter(): the listeners attach to the model current at this moment and do not
        // follow a later room change.
        auto& m = model();
        m.addEventListener(CatchFishModel::EVENT_PLAYER_ENTER, owner,
                           [this](const PlayerInfo& p) { heard.push_back("enter " + std::to_string(p.roleId)); });
        m.addEventListener(CatchFishModel::EVENT_PLAYER_LEAVE, owner,
                           [this](int32_t roleId) { heard.push_back("leave " + std::to_string(roleId)); });
        m.addEventListener(CatchFishModel::EVENT_FISH_BORN, owner, [this](const std::vector<FishInfo>& fishes) {
            heard.push_back("born " + std::to_string(fishes.size()));
        });
        m.addEventListener(CatchFishModel::EVENT_FISH_STRIKES, owner, [this] { heard.push_back("tide"); });
        m.addEventListener(CatchFishModel::EVENT_ENTER_FROZEN, owner, [this] { heard.push_back("freeze"); });
        m.addEventListener(CatchFishModel::EVENT_CANCEL_FROZEN, owner, [this] { heard.push_back("thaw"); });
    }
    // Null until a test shows the layer, so show CATCH_FISH_UI before reading the counters.
    FakeHud* hud() { return dynamic_cast<FakeHud*>(viewMgr().getViewByName(CATCH_FISH_UI)); }

    std::vector<std::string> heard;
};

TEST_F(CatchFishCtrlTest, RoomPushesWaitForTheSceneAndReplayMessageByMessage) {
    CatchFishCtrl& ctrl = enter(roomWith({{SELF, 3}, {8, 4}}));
    record();
    catch_fish::FishBornInfo born;
    auto& fish = *born.add_fishes();
    fish.set_object_id(1);
    fish.set_type(1);
    fish.set_path_id(1);
    fish.set_born_time(6000);
    catch_fish::FreezeInfo freeze;
    freeze.set_freeze_time(6100);
    // Sent almost backwards on purpose: the end of the freeze comes before the freeze, and player
    // 9 leaves before entering. Replayed as they arrived, they would leave the room frozen and
    // player 9 seated.
    serve(test::pushFrame(M_CatchFish::onUnfreeze.id) +
          test::pushFrame(M_CatchFish::onFreeze.id, test::bytesOf(freeze)) +
          test::pushFrame(M_CatchFish::onFishBorn.id, test::bytesOf(born)) +
          test::pushFrame(M_CatchFish::onPlayerLeave.id, int32Body(9)) +
          test::pushFrame(M_CatchFish::onPlayerLeave.id, int32Body(8)) +
          test::pushFrame(M_CatchFish::onPlayerEnter.id, test::bytesOf(player(9, 1))) +
          test::pushFrame(M_CatchFish::onFishStrikes.id));
    EXPECT_TRUE(heard.empty());
    // The hold covers the state as well as the events: player 8 has left on the server but is
    // still seated here.
    EXPECT_NE(model().getPlayerInfo(8), nullptr);

    // Within one message the arrival order stays, so 9 leaves before 8.
    ctrl.unfreezeEvents();
    // Entries, then leaves, births, the tide, the freeze and its end: the order of the messages, not of arrival.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 9", "leave 9", "leave 8", "born 1", "tide", "freeze", "thaw"}));
    // The player who came and went while held is gone, and so is the one who left.
    EXPECT_EQ(model().getPlayerInfo(9), nullptr);
    EXPECT_EQ(model().getPlayerInfo(8), nullptr);
    EXPECT_FALSE(model().isFrozen());
    // From now on pushes come as they arrive.
    serve(test::pushFrame(M_CatchFish::onPlayerEnter.id, test::bytesOf(player(10, 2))));
    EXPECT_EQ(heard.back(), "enter 10");
}

TEST_F(CatchFishCtrlTest, AListenerThatChangesRoomsStopsTheReleaseAndTheNextRoomHoldsItsOwn) {
    CatchFishCtrl& first = enter(roomWith({{SELF, 3}}));
    const auto next = roomWith({{SELF, 1}}, 6);
    // The lambda holds next by reference and passes its address on, so next has to outlive the
    // release below.
    first.getModel().addEventListener(CatchFishModel::EVENT_PLAYER_ENTER, owner,
                                      [&] { ctrls().get<GameCtrl>().enterRoom(&next); });
    serve(test::pushFrame(M_CatchFish::onPlayerEnter.id, test::bytesOf(player(9, 4))) +
          test::pushFrame(M_CatchFish::onFishStrikes.id));
    // The entry is delivered first and its listener changes rooms inside this call, which leaves
    // the tide undelivered.
    first.unfreezeEvents();
    CatchFishCtrl& second = ctrls().get<CatchFishCtrl>();
    ASSERT_NE(&second, &first);
    EXPECT_EQ(second.getModel().getRoomInfo()->roomId, 6);
    int tides = 0;
    second.getModel().addEventListener(CatchFishModel::EVENT_FISH_STRIKES, owner, [&] { ++tides; });
    // The old room's tide is still held, for the new room's scene to release.
    frame();
    EXPECT_EQ(tides, 0);
    second.unfreezeEvents();
    // This listener was added after the first release, so hearing the tide once shows that it was
    // kept across the room change and not spent on the old room.
    EXPECT_EQ(tides, 1);
    frame();
}

TEST_F(CatchFishCtrlTest, ARefusedShotGivesItsNumberBackUnlessTheCannonWasCoolingOrTheServerSilent) {
    CatchFishCtrl& ctrl = enter(roomWith({{SELF, 3}}));
    ctrl.unfreezeEvents();
    viewMgr().show(CATCH_FISH_UI, {});
    auto shoot = [&] {
        // Taking the number is what advances the counter, so it comes before the shot, whose
        // refusal may hand it back.
        const int number = model().getNextBulletId(SELF);
        ctrl.fire({.roleId = SELF, .fireAngle = 1, .fireTime = model().getNowTime()});
        return number;
    };
    EXPECT_EQ(shoot(), 1);
    reply(M_CatchFish::fire, CatchFishError::fireCding);
    // Cooling: the server counted it, so the number stays used.
    EXPECT_EQ(shoot(), 2);
    reply(M_CatchFish::fire, SystemError::argument);
    // The refused 2 was handed back and is used again. This time the shot is accepted, so the next
    // number is 3.
    EXPECT_EQ(shoot(), 2);
    reply(M_CatchFish::fire, 0);
    EXPECT_EQ(hud()->autoFireStops, 0);

    session().setExpireInterval(1);
    EXPECT_EQ(shoot(), 3);
    // No answer is served; the frames only let time pass until the request expires.
    for (int i = 0; i < 250; ++i) frame();
    // The silence stops automatic fire and aiming once each, which the two refusals before it did
    // not do for automatic fire.
    EXPECT_EQ(hud()->autoFireStops, 1);
    EXPECT_EQ(hud()->aimStops, 1);
    // Shot 3 may have reached the server, so its number stays used.
    EXPECT_EQ(shoot(), 4);
}

TEST_F(CatchFishCtrlTest, ACannonChangeEndsItsSwitchingOnEveryAnswerAndTheChangeComesByPush) {
    CatchFishCtrl& ctrl = enter(roomWith({{SELF, 3}}));
    // Without the release, the cannon push at the end would be held and the level would stay at
    // 10.
    ctrl.unfreezeEvents();
    session().setExpireInterval(1);
    int granted = 0;
    ctrl.updateGun({.roleId = SELF, .gunLevel = 50, .gunType = 1}, [&] { ++granted; });
    EXPECT_TRUE(model().isSwitching());
    for (int i = 0; i < 250; ++i) frame();
    EXPECT_FALSE(model().isSwitching());
    // Expiry ends the switching but does not run the callback, which is for a granted change.
    EXPECT_EQ(granted, 0);

    ctrl.updateGun({.roleId = SELF, .gunLevel = 50, .gunType = 1}, [&] { ++granted; });
    reply(M_CatchFish::updateGun, 0);
    EXPECT_EQ(granted, 1);
    // The grant alone leaves the level at 10; only the push that follows moves it to 50.
    EXPECT_EQ(model().getSelfPlayer()->gunLevel, 10);
    catch_fish::UpdateGunInfo change;
    change.set_role_id(SELF);
    change.set_gun_level(50);
    change.set_gun_type(1);
    serve(test::pushFrame(M_CatchFish::onUpdateGun.id, test::bytesOf(change)));
    EXPECT_EQ(model().getSelfPlayer()->gunLevel, 50);
}

TEST_F(CatchFishCtrlTest, PrivateRoomsAreListedAndEnteredAsRoomChanges) {
    CatchFishCtrl& ctrl = enter(roomWith({{SELF, 3}}));
    int told = 0;
    model().addEventListener(CatchFishModel::EVENT_VIP_ROOM_DATA, owner, [&] { ++told; });
    ctrl.getVipRoomList();
    // An empty body is a valid protobuf message with no entries, so the list comes out empty and
    // its listeners are still told.
    reply(M_CatchFish::getVipRoomList, 0);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(model().getVipRoomList().empty());

    int entered = 0;
    ctrl.enterVipRoom({.roomId = 44, .password = "abc"}, [&] { ++entered; });
    const auto requests = sent();
    // Stops the test here if nothing was sent, since back() on an empty list is undefined.
    ASSERT_FALSE(requests.empty());
    catch_fish::EnterVipRoom asked;
    ASSERT_TRUE(asked.ParseFromArray(requests.back().body.data(), static_cast<int>(requests.back().body.size())));
    EXPECT_EQ(asked.room_id(), 44);
    EXPECT_EQ(asked.password(), "abc");
    // Answers with the id of the request just inspected, so the reply belongs to the entry whose
    // room and password were checked.
    serve(test::replyFrame(M_CatchFish::enterVipRoom.id, requests.back().requestId, 0,
                           test::bytesOf(roomWith({{SELF, 2}}, 44))));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(model().getVipRoomId(), 44);
    // The player now sits in seat 2, a top seat, so the board is turned; seat 3 in the first room
    // was not. model() reads the new room's model here.
    EXPECT_TRUE(model().isRotate());
    frame();
}

TEST_F(CatchFishCtrlTest, SkillsTellTheirButtonsOnlyWhenGranted) {
    CatchFishCtrl& ctrl = enter(roomWith({{SELF, 3}}));
    std::vector<std::string> told;
    model().addEventListener(CatchFishModel::EVENT_USE_FROZEN_SUC, owner, [&] { told.push_back("freeze"); });
    model().addEventListener(CatchFishModel::EVENT_USE_CRIT_SUC, owner, [&] { told.push_back("crit"); });
    ctrl.freeze();
    // The room's pushes were never released in this test, yet the answer gets through: the hold
    // does not cover replies.
    reply(M_CatchFish::freeze, 0);
    ctrl.crit();
    reply(M_CatchFish::crit, SystemError::illegalOperation);
    // The refused crit adds nothing, so its button is never told of a success.
    EXPECT_EQ(told, std::vector<std::string>{"freeze"});
}

}  // namespace
}  // namespace ondavel
