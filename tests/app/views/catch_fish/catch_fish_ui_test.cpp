// The heads-up layer over a room entered on the local server, without the fishing scene: seats that fill and empty
// as a second real client comes and goes, the level buttons by real taps, the gold after a shot, the barrels'
// turns on both sides, other players' names, the skill buttons on the manual clock and the red-packet icon.
#include "app/views/catch_fish/catch_fish_ui.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/chat_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_chat.h"
#include "app/messages/m_red_money.h"
#include "app/views/activity/red_packet_face.h"
#include "app/views/activity/red_packet_icon_name.h"
#include "app/views/catch_fish/catch_fish_view_name.h"
#include "app/views/catch_fish/frozen_skill_icon.h"
#include "app/views/catch_fish/hud_popups.h"
#include "app/views/catch_fish/skill_icon.h"
#include "app/views/catch_fish/violent_skill_icon.h"
#include "app/views/guide/guide_view.h"
#include "app/views/view_table.h"
#include "devserver/game_client.h"
#include "devserver/roles.h"
#include "devserver/server_state.h"
#include "engine/io/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "proto/catch_fish.pb.h"
#include "proto/chat.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

constexpr double FRAME = 1.0 / 60;
// The black cover over a room change, which fades out.
constexpr double ENTRY_FADE_SECONDS = 0.6;
// Longer than any cannon's time between shots.
constexpr double FIRE_INTERVAL_SECONDS = 0.25;

// The fishing scene as far as the layer needs it: it shows the layer for its room, releases the room's pushes, and
// closes the layer when it goes.
struct SceneStandIn : ViewBase {
    explicit SceneStandIn(const CatchSceneParams& params) : ctrl(params.ctrl) {}
    void onCreate() override {
        viewMgr().show(CATCH_FISH_UI, {.ctrl = ctrl});
        if (CatchFishCtrl* room = ctrl.get()) room->unfreezeEvents();
    }
    void onExit() override {
        ViewBase::onExit();
        if (App::exists()) viewMgr().close(CATCH_FISH_UI);
    }
    Ref<CatchFishCtrl> ctrl;
};

// The red-packet icon, writing down the faces it is told to show.
struct PacketIcon : ViewBase, RedPacketFace {
    explicit PacketIcon(const NoParams&) {}
    void showRedPacket(bool packet) override { faces.push_back(packet); }
    std::vector<bool> faces;
};

class CatchFishUITest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        fixture.app().views().substitute<SceneStandIn>(CATCH_FISH_VIEW);
        ctrls().get<RoleCtrl>().getModel().setRoleId(roleId);
    }
    void TearDown() override {
        if (_other) _other->close();
    }
    // The band guides have run on this device already, so the buttons step by the bands alone.
    void guidesSeen() {
        for (int band = 1; band <= 4; ++band) preferences().setBool(fmt::format("isGuideGunLevel_{}", band), true);
    }
    // Enters a room and waits out the entry's fade, which takes the touches meanwhile; with `settle`, also for
    // what the server sent after its reply.
    void enterRoom(bool settle = true) {
        ctrls().get<CatchFishCtrl>().enterRoom();
        ASSERT_TRUE(pumpUntil([this] { return hud() && hud()->getSelfPlayer(); }));
        if (!settle) return;
        advance(ENTRY_FADE_SECONDS, FRAME);
        roundTrip();
    }
    CatchFishUI* hud() { return dynamic_cast<CatchFishUI*>(fixture.viewMgr().getViewByName(CATCH_FISH_UI)); }
    CatchFishModel& model() { return ctrls().get<CatchFishCtrl>().getModel(); }
    HudSeat& self() { return *hud()->getSelfPlayer(); }
    // A second player, on a client of his own, who enters the room: the seat he takes as this client draws it.
    HudSeat* seatOther(const std::string& nickname = "Dory", const std::function<void()>& beforeEntering = {}) {
        OtherPlayer joined = joinOther("player2", nickname);
        _other = std::move(joined.session);
        _otherId = joined.roleId;
        if (_otherId == 0) return nullptr;
        if (beforeEntering) beforeEntering();
        _other->request(_listening, M_CatchFish::enterRoom, [](const RequestResult<catch_fish::RoomInfo>&) {});
        EXPECT_TRUE(pumpUntil([this] { return model().getPlayerInfo(_otherId) != nullptr; }));
        for (int seat = 1; seat <= 4; ++seat) {
            if (hud()->getPlayer(seat)->roleId == _otherId) return hud()->getPlayer(seat);
        }
        return nullptr;
    }
    // The own shot as the scene fires it: sent, and handed to the model, which shows it at once.
    void shoot(double angle) {
        advance(FIRE_INTERVAL_SECONDS, FRAME);
        const FireInfo fire{.roleId = roleId, .fireAngle = angle, .fireTime = model().getNowTime()};
        model().getNextBulletId(roleId);
        ctrls().get<CatchFishCtrl>().fire(fire);
        model().onFire(fire);
    }
    // The direction a seat's barrel points on the screen, y up.
    static Vec2 barrelDirection(const HudSeat& seat) {
        const Vec2 base = seat.pnlRotate->toWorld({0, 0});
        const Vec2 tip = seat.pnlRotate->toWorld({0, 100});
        const Vec2 d{tip.x - base.x, tip.y - base.y};
        const float length = std::hypot(d.x, d.y);
        return {d.x / length, d.y / length};
    }
    // Frames of the scene's pace, each ticking the layer as the scene does.
    void frames(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += FRAME) {
            server.poll();
            clock.advance(FRAME);
            fixture.engine().step(FRAME);
            if (CatchFishUI* layer = hud()) layer->update(FRAME);
        }
    }
    std::unique_ptr<Session> _other;
    int32_t _otherId = 0;
    Lifetime _listening;
};

TEST_F(CatchFishUITest, SeatsFillAsPlayersEnterAndEmptyAsTheyLeave) {
    enterRoom();
    // The own seat at the bottom; the others wait.
    EXPECT_EQ(hud()->getSelfPos(), 3);
    EXPECT_TRUE(self().pnlGun->visible());
    EXPECT_FALSE(self().pnlWait->visible());
    EXPECT_EQ(self().name->text(), "Marlin");
    for (int seat : {1, 2, 4}) {
        EXPECT_TRUE(hud()->getPlayer(seat)->pnlWait->visible()) << seat;
        EXPECT_FALSE(hud()->getPlayer(seat)->pnlGun->visible()) << seat;
        EXPECT_EQ(hud()->getPlayer(seat)->wait->text(), _T("FIGHT_WAIT_JOIN"));
    }
    EXPECT_FALSE(self().addGold->visible());

    HudSeat* other = seatOther();
    ASSERT_NE(other, nullptr);
    // Across the board from the first player: a top seat, without level buttons or cards.
    EXPECT_EQ(other->index, 1);
    EXPECT_TRUE(other->pnlGun->visible());
    EXPECT_TRUE(other->pnlGold->visible());
    EXPECT_FALSE(other->pnlWait->visible());
    EXPECT_EQ(other->name->text(), "Dory");
    EXPECT_EQ(other->gold->text(), std::to_string(server.state().roles().find(_otherId)->gold));
    EXPECT_EQ(other->add, nullptr);

    _other->close();
    ASSERT_TRUE(pumpUntil([&] { return !other->roleId.has_value(); }));
    EXPECT_TRUE(other->pnlWait->visible());
    EXPECT_FALSE(other->pnlGun->visible());
    EXPECT_EQ(other->gold->text(), "0");
    EXPECT_TRUE(self().pnlGun->visible());
}

TEST_F(CatchFishUITest, LevelButtonsChangeTheCannonOnTheServerAndShowItsAnswer) {
    guidesSeen();
    enterRoom();
    ASSERT_EQ(hud()->levelList().size(), 20U);
    // The public room's least level, 10, is the third row.
    ASSERT_EQ(hud()->currentRow(), 3);
    ASSERT_EQ(self().conf->id, 1);
    // Five million gold: the top band, so the list wraps at its last row.
    tapOn(*self().add);
    ASSERT_TRUE(pumpUntil([&] { return hud()->currentRow() == 4; }));
    EXPECT_EQ(serverRole().gunLevel, 20);
    EXPECT_EQ(self().multiple->text(), "20");
    for (int row : {3, 2, 1}) {
        tapOn(*self().reduce);
        ASSERT_TRUE(pumpUntil([&] { return hud()->currentRow() == row; }));
    }
    EXPECT_EQ(self().multiple->text(), "1");
    tapOn(*self().reduce);
    ASSERT_TRUE(pumpUntil([&] { return hud()->currentRow() == 20; }));
    EXPECT_EQ(serverRole().gunLevel, 5000);
    EXPECT_EQ(self().multiple->text(), "5000");
    // A thousand and up wear the cannon's third look.
    EXPECT_EQ(self().conf->id, 9);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getRoleInfo().gunLevel, 5000);
    tapOn(*self().add);
    ASSERT_TRUE(pumpUntil([&] { return hud()->currentRow() == 1; }));
    EXPECT_EQ(self().conf->id, 1);
    EXPECT_EQ(self().multiple->text(), "1");
}

TEST_F(CatchFishUITest, TapsWhileAChangeIsPendingAreDropped) {
    guidesSeen();
    enterRoom();
    tapOn(*self().add);
    tapOn(*self().add);
    roundTrip();
    EXPECT_EQ(hud()->currentRow(), 4);
    EXPECT_EQ(serverRole().gunLevel, 20);
}

TEST_F(CatchFishUITest, APrivateRoomWrapsBetweenItsMinimumAndTheLastLevel) {
    guidesSeen();
    enterRoom();
    serverRole().gunLevel = 10;
    ctrls().get<CatchFishCtrl>().createVipRoom({.minGunLevel = 10});
    ASSERT_TRUE(pumpUntil([&] { return hud() && model().isVipRoom() && hud()->getSelfPlayer(); }));
    advance(ENTRY_FADE_SECONDS, FRAME);
    EXPECT_EQ(part<Text>(*hud(), "txtInfo").text(), fmt::sprintf(_T("VIP_ROOM_ID"), *model().getVipRoomId()));
    EXPECT_EQ(hud()->roomMinRow(), 3);
    EXPECT_EQ(hud()->currentRow(), 3);
    tapOn(*self().reduce);
    ASSERT_TRUE(pumpUntil([&] { return hud()->currentRow() == 20; }));
    tapOn(*self().add);
    ASSERT_TRUE(pumpUntil([&] { return hud()->currentRow() == 3; }));
    EXPECT_EQ(serverRole().gunLevel, 10);
}

TEST_F(CatchFishUITest, TheFirstGoldAfterEntryStartsTheBandGuideOnceAndItsPlusJumpsToTheBandsBottom) {
    enterRoom(false);
    // Filling the seats starts no guide; the first gold after it does.
    EXPECT_FALSE(hud()->isPendingBand());
    EXPECT_FALSE(preferences().getBool("isGuideGunLevel_4"));
    advance(ENTRY_FADE_SECONDS, FRAME);
    shoot(1.2);
    EXPECT_TRUE(hud()->isPendingBand());
    EXPECT_TRUE(preferences().getBool("isGuideGunLevel_4"));
    // The guide points at the plus button, the one thing that takes a tap meanwhile.
    ASSERT_TRUE(pumpUntil([&] {
        auto* guide = dynamic_cast<GuideView*>(fixture.viewMgr().getGuide());
        return guide && guide->target() == self().add;
    }));
    tapOn(*self().add);
    EXPECT_FALSE(hud()->isPendingBand());
    ASSERT_TRUE(pumpUntil([&] { return hud()->currentRow() == 16; }));
    EXPECT_EQ(serverRole().gunLevel, 1000);
    shoot(1.2);
    EXPECT_FALSE(hud()->isPendingBand());
}

TEST_F(CatchFishUITest, TheGoldShownIsTheServersAfterAShot) {
    guidesSeen();
    enterRoom();
    const int64_t before = serverRole().gold;
    shoot(1.2);
    advance(1, 0.25);
    roundTrip();
    ASSERT_LT(serverRole().gold, before);
    EXPECT_EQ(self().gold->text(), std::to_string(serverRole().gold));
}

TEST_F(CatchFishUITest, BarrelsPointAlongTheirShotsOnTheTopSeatsAsOnTheBottom) {
    guidesSeen();
    enterRoom();
    HudSeat* other = seatOther();
    ASSERT_NE(other, nullptr);
    // The board is not turned for this player: a board angle is a screen direction, y up.
    struct Case {
        int32_t role;
        HudSeat* seat;
        double angle;
    };
    for (const Case& c : {Case{roleId, &self(), 1.2}, Case{roleId, &self(), 2.6}, Case{_otherId, other, 5.2},
                          Case{_otherId, other, 3.9}}) {
        const FireInfo fire{.roleId = c.role, .fireAngle = c.angle, .fireTime = model().getNowTime()};
        model().onFire(fire);
        model().update();
        frames(0.2);
        const Vec2 d = barrelDirection(*c.seat);
        EXPECT_NEAR(d.x, std::cos(c.angle), 1e-3) << "seat " << c.seat->index << " at " << c.angle;
        EXPECT_NEAR(d.y, std::sin(c.angle), 1e-3) << "seat " << c.seat->index << " at " << c.angle;
    }
}

TEST_F(CatchFishUITest, AnotherPlayersNicknameIsShownAsItsLiteralText) {
    guidesSeen();
    enterRoom();
    const std::string markup = "<font color=#ff0000>Boss</font><br/>";
    // The server names him with markup.
    HudSeat* other = seatOther("Placeholder", [&] { server.state().roles().find(_otherId)->nickname = markup; });
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->name->text(), markup);

    tapOn(*other->gun);
    ASSERT_TRUE(hud()->popups().avatar().visible());
    EXPECT_EQ(hud()->popups().avatarName().text(), markup);
    // A tap in the sea hides it.
    model().dispatchEvent(CatchFishModel::EVENT_TOUCH_FISH_VIEW);
    EXPECT_FALSE(hud()->popups().avatar().visible());
    // The own cannon toggles the options instead.
    tapOn(*self().gun);
    EXPECT_TRUE(hud()->popups().option().visible());
    EXPECT_FALSE(hud()->popups().changeGunButton().visible());
    tapOn(*self().gun);
    EXPECT_FALSE(hud()->popups().option().visible());
}

class SkillButtonTest : public CatchFishUITest {
protected:
    // Enters with the berserk cannon, its energy ten short of full.
    void enterWithBerserk() {
        guidesSeen();
        serverRole().gun = 11;
        serverRole().guns.push_back(11);
        serverRole().gunLevel = 10;
        RoleInfo& role = ctrls().get<RoleCtrl>().getModel().getRoleInfo();
        role.critGoldMax = 1000;
        role.critGoldCost = 990;
        enterRoom();
        Lifetime& owner = _listening;
        model().addEventListener(CatchFishModel::EVENT_ENTER_CRIT, owner, [this] { crits.push_back(clock.now()); });
        model().addEventListener(CatchFishModel::EVENT_CANCEL_CRIT, owner, [this] { ends.push_back(clock.now()); });
    }
    SkillIcon& skill() { return *hud()->skillButton(); }
    int64_t cost() { return ctrls().get<RoleCtrl>().getModel().getRoleInfo().critGoldCost; }
    void grant() {
        tapOn(part(skill(), "imgBg"));
        ASSERT_TRUE(pumpUntil([&] { return !crits.empty(); }));
    }
    std::vector<double> crits;
    std::vector<double> ends;
};

TEST_F(SkillButtonTest, ShotsFillTheRingAndAFullTapGrantsACooldownAndAFiveSecondBerserk) {
    enterWithBerserk();
    ASSERT_NE(hud()->skillButton(), nullptr);
    ASSERT_NE(dynamic_cast<ViolentSkillIcon*>(hud()->skillButton()), nullptr);
    EXPECT_NEAR(skill().energyPercent(), 99, 1e-3);
    EXPECT_FALSE(skill().isFullShown());
    shoot(1.2);
    EXPECT_EQ(cost(), 1000);
    EXPECT_NEAR(skill().energyPercent(), 100, 1e-3);
    EXPECT_TRUE(skill().isFullShown());
    shoot(1.2);
    EXPECT_EQ(cost(), 1010);

    grant();
    EXPECT_EQ(cost(), 0);
    EXPECT_FALSE(skill().isFullShown());
    EXPECT_FALSE(skill().canAddPower());
    // The cooldown counts down in tenths and is over within a second of frames.
    frames(FRAME);
    EXPECT_EQ(skill().cooldownText(), "1.0");
    frames(0.5);
    EXPECT_EQ(skill().cooldownText(), fmt::sprintf("%0.1f", skill().remainingCd()));
    frames(0.5);
    EXPECT_EQ(skill().cooldownText(), "");
    // No energy during the berserk, and a tap now only says so.
    shoot(1.2);
    EXPECT_EQ(cost(), 0);
    tapOn(part(skill(), "imgBg"));
    EXPECT_EQ(tips(), std::vector<std::string>{_T("FIGHT_ENERGY_NOT_ENOUGH")});
    frames(4);
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_NEAR(ends[0] - crits[0], ViolentSkillIcon::BERSERK_SECONDS, 0.05);
    EXPECT_TRUE(skill().canAddPower());
    shoot(1.2);
    EXPECT_EQ(cost(), 10);
}

TEST_F(SkillButtonTest, ACannonWithoutTheSkillTakesTheButtonAwayAndEndsTheBerserkAtOnce) {
    enterWithBerserk();
    shoot(1.2);
    grant();
    ASSERT_TRUE(ends.empty());
    ctrls().get<CatchFishCtrl>().updateGun({.roleId = roleId, .gunLevel = 10, .gunType = 1});
    ASSERT_TRUE(pumpUntil([&] { return hud()->skillButton() == nullptr; }));
    EXPECT_EQ(ends.size(), 1U);
    frames(6);
    EXPECT_EQ(ends.size(), 1U);
}

TEST_F(SkillButtonTest, ALayerClosedByTheBerserksOwnNewsEndsItOnceAndNothingRunsLater) {
    enterWithBerserk();
    shoot(1.2);
    model().addEventListener(CatchFishModel::EVENT_ENTER_CRIT, _listening, [] { viewMgr().close(CATCH_FISH_UI); });
    grant();
    EXPECT_EQ(hud(), nullptr);
    EXPECT_EQ(ends.size(), 1U);
    frames(6);
    EXPECT_EQ(ends.size(), 1U);
}

TEST_F(CatchFishUITest, AFreezeButtonBuiltFullShowsItAtOnceAndItsGrantEmptiesIt) {
    guidesSeen();
    serverRole().gun = 9;
    serverRole().guns.push_back(9);
    RoleInfo& role = ctrls().get<RoleCtrl>().getModel().getRoleInfo();
    role.frozenGoldMax = 500;
    role.frozenGoldCost = 500;
    enterRoom();
    SkillIcon* skill = hud()->skillButton();
    ASSERT_NE(dynamic_cast<FrozenSkillIcon*>(skill), nullptr);
    EXPECT_TRUE(skill->isFullShown());
    bool frozen = false;
    model().addEventListener(CatchFishModel::EVENT_USE_FROZEN_SUC, _listening, [&] { frozen = true; });
    tapOn(part(*skill, "imgBg"));
    ASSERT_TRUE(pumpUntil([&] { return frozen; }));
    EXPECT_EQ(role.frozenGoldCost, 0);
    EXPECT_FALSE(skill->isFullShown());
    EXPECT_NEAR(skill->remainingCd(), SkillIcon::DEFAULT_CD_SECONDS, 1e-9);
}

TEST_F(CatchFishUITest, TheWinWheelTheTideAndTheHalvedCostPassOverTheSeats) {
    Shots shots;
    guidesSeen();
    enterRoom();
    model().dispatchEvent(CatchFishModel::EVENT_PLAY_AWARD, PlayAwardInfo{.index = 3, .award = 36000});
    model().dispatchEvent(CatchFishModel::EVENT_FISH_STRIKES);
    model().dispatchEvent(CatchFishModel::EVENT_JIE_NENG);
    frames(0.6);
    shots.shoot("catch_fish_ui_banners");
    EXPECT_TRUE(self().pnlAward->visible());
    EXPECT_EQ(self().txtGoldAward->text(), "36000");
    EXPECT_NEAR(self().pnlAward->scale(), 1, 1e-3);
    EXPECT_NE(ViewBase::seekChild(hud(), "tideBanner"), nullptr);
    // Five swings of the number, then the wheel goes; the tide's two wobbles are over long before.
    frames(3);
    EXPECT_FALSE(self().pnlAward->visible());
    EXPECT_EQ(ViewBase::seekChild(hud(), "tideBanner"), nullptr);
    EXPECT_EQ(ViewBase::seekChild(self().pnlGun, "halvedNotice"), nullptr);
}

TEST_F(CatchFishUITest, APresetSaidInTheRoomStandsAtItsSpeakersSeat) {
    guidesSeen();
    enterRoom();
    HudSeat* other = seatOther();
    ASSERT_NE(other, nullptr);
    chat::SpeakMsg phrase;
    phrase.set_msg_id(1);
    _other->request(_listening, M_Chat::speakToWorld, phrase, [](const RequestResult<NoBody>&) {});
    ASSERT_TRUE(pumpUntil([&] { return other->chatPoint->childCount() == 1; }));
    // The top seat's bubble hangs down into the board.
    EXPECT_LT(other->chatPoint->children()[0]->scaleY(), 0);
    EXPECT_EQ(self().chatPoint->childCount(), 0U);
    ctrls().get<ChatCtrl>().speak(2);
    ASSERT_TRUE(pumpUntil([&] { return self().chatPoint->childCount() == 1; }));
    EXPECT_GT(self().chatPoint->children()[0]->scaleY(), 0);
    frames(3);
    EXPECT_EQ(other->chatPoint->childCount(), 0U);
}

TEST_F(CatchFishUITest, TheRedPacketIconFollowsTheRainsPushes) {
    fixture.app().views().substitute<PacketIcon>(RED_PACKET_ICON);
    enterRoom();
    // The server's rain is not running at entry.
    EXPECT_EQ(fixture.viewMgr().getViewByName(RED_PACKET_ICON), nullptr);
    toRole([](GameClient& client) { client.push(M_RedMoney::onMoneySend); });
    roundTrip();
    EXPECT_EQ(fixture.viewMgr().getViewByName(RED_PACKET_ICON), nullptr);
    toRole([](GameClient& client) { client.push(M_RedMoney::onStart); });
    roundTrip();
    auto* icon = dynamic_cast<PacketIcon*>(fixture.viewMgr().getViewByName(RED_PACKET_ICON));
    ASSERT_NE(icon, nullptr);
    toRole([](GameClient& client) { client.push(M_RedMoney::onMoneySend); });
    roundTrip();
    EXPECT_EQ(icon->faces, (std::vector<bool>{false, true}));
    toRole([](GameClient& client) { client.push(M_RedMoney::onEnd); });
    roundTrip();
    EXPECT_FALSE(fixture.viewMgr().isOpen(RED_PACKET_ICON));
}

}  // namespace
}  // namespace ondavel::test
