// An arena match on the local server, entered as the arena controller enters it after the start countdown, on the
// manual clock and by real taps: the firing window, bullets against the cannon level, scores and the live ranking,
// bullet and state pushes, the result table and the way back to a normal room, and the faults of the road: the
// wallet and the bullets kept apart, a given-up match's held pushes dropped, a room asked for only by the player's
// close, and a refused room request asked again.
#include "devserver/arena_match.h"

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/ctrls/arena_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_role.h"
#include "app/models/catch_fish/catch_fish_const.h"
#include "app/views/arena/arena_view_name.h"
#include "app/views/arena_match/arena_catch_ui.h"
#include "app/views/arena_match/arena_catch_view.h"
#include "app/views/arena_match/arena_fish_ui_name.h"
#include "app/views/arena_match/arena_rank_panel.h"
#include "app/views/arena_match/arena_result_view.h"
#include "app/views/arena_match/arena_result_view_name.h"
#include "app/views/catch_fish/catch_fish_ui_name.h"
#include "app/views/view_mgr.h"
#include "devserver/arena_hall.h"
#include "devserver/arena_matches.h"
#include "devserver/fish_room.h"
#include "devserver/server_state.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/session/system_error.h"
#include "proto/catch_fish.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

constexpr double FRAME = 1.0 / 60;
// The lobby opens again with the first normal room; a stand-in takes its place.
constexpr const ViewName<ArenaViewParams>& ARENA_LOBBY = ARENA_VIEW;
// The arena's fee and first prize of level 1, in treasure cards.
constexpr int32_t FEE = 5;
constexpr int32_t PRIZE = 19;
constexpr std::string_view RETRY_BOX = ArenaResultView::RETRY_BOX;

class ArenaMatchTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(ARENA_LOBBY);
        RoleModel& role = ctrls().get<RoleCtrl>().getModel();
        role.setRoleId(roleId);
        role.getState().disk = role.getState().activity = role.getState().back = true;
        serverRole().treasure = 100;
        ctrls().get<CatchFishCtrl>().enterRoom();
        ASSERT_TRUE(pumpUntil([] { return ctrls().get<GameCtrl>().getCatchFishView() != nullptr; }));
    }

    ArenaCtrl& arena() { return ctrls().get<ArenaCtrl>(); }
    // Creates a room of level 1, fills it with robots and holds the match's pushes, as the banner does when the
    // countdown starts; the room's number.
    int32_t beginRoom() {
        arena().createArena({.type = 2, .level = 1});
        EXPECT_TRUE(pumpUntil([this] { return arena().getModel().isJoin(); }));
        const int32_t id = arena().getModel().getMyRoomId();
        EXPECT_TRUE(server.state().arenaHall().fill(id));
        EXPECT_TRUE(pumpUntil([this] { return arena().getModel().getBeginTime().has_value(); }));
        arena().freezeEvents();
        return id;
    }
    void enterMatch(int32_t id) {
        arena().enterArena(id);
        ASSERT_TRUE(
            pumpUntil([] { return dynamic_cast<ArenaCatchView*>(ctrls().get<GameCtrl>().getCatchFishView()); }));
        advance(0.6, FRAME);
    }
    void playMatch() {
        const int32_t id = beginRoom();
        enterMatch(id);
        matchId = id;
    }
    ArenaCatchView& scene() { return *dynamic_cast<ArenaCatchView*>(ctrls().get<GameCtrl>().getCatchFishView()); }
    ArenaCatchUI& hud() { return *dynamic_cast<ArenaCatchUI*>(scene().getUI()); }
    CatchFishModel& model() { return ctrls().get<CatchFishCtrl>().getModel(); }
    ArenaMatch& match() { return *server.state().arenaMatches().match(matchId); }
    FishRoom::Seat& ownSeat() { return *match().room().seatOf(roleId); }
    // A robot of the match, by its place in the room's seats.
    int32_t robot(size_t which = 0) {
        std::vector<int32_t> robots;
        for (const auto& [pos, seat] : match().room().seats())
            if (seat.robot) robots.push_back(seat.roleId);
        return robots.at(which);
    }
    // Moves the room clock until the match has `left` seconds to go.
    void untilLeft(double left) { advance(scene().leftTime() - left, FRAME); }
    int shotsSent() { return server.state().faults().received(M_CatchFish::fire.id); }
    std::string seatText(int32_t role, bool card) {
        const PlayerInfo* player = model().getPlayerInfo(role);
        HudSeat* seat = hud().getPlayer(model().getViewPosOfPlayer(player->pos));
        return std::string(card ? seat->card->text() : seat->gold->text());
    }
    template <class Body>
    void push(Push<Body> message, const Body& body) {
        toRole([&](GameClient& client) { client.push(message, body); });
        roundTrip();
    }
    void drop(int32_t catcher, int64_t gold) {
        catch_fish::DropInfo body;
        body.set_role_id(catcher);
        auto& entry = *body.add_drops();
        entry.set_fish_id(999'999);
        entry.set_gold(gold);
        entry.set_crit(1);
        push(M_CatchFish::onDrop, body);
    }
    void overNow(int32_t firstRole) {
        for (auto& [pos, seat] : match().room().seats()) match().room().seatOf(seat.roleId)->score = 0;
        match().room().seatOf(firstRole)->score = 1'000'000'000;
        server.state().arenaMatches().endAll();
        ASSERT_TRUE(pumpUntil([] { return viewMgr().isOpen(ARENA_RESULT_VIEW); }));
    }
    ArenaResultView& result() { return *dynamic_cast<ArenaResultView*>(viewMgr().getViewByName(ARENA_RESULT_VIEW)); }

    int32_t matchId = 0;
    Shots shots;
};

TEST_F(ArenaMatchTest, TheMatchShowsBulletsScoresTheTitleAndTheRankingInPlaceOfTheLobby) {
    playMatch();
    EXPECT_FALSE(viewMgr().isOpen(CATCH_FISH_UI));
    ASSERT_TRUE(viewMgr().isOpen(ARENA_FISH_UI));
    EXPECT_EQ(part<Text>(hud(), "txtInfo").text(), "竞技初级场");
    EXPECT_EQ(seatText(roleId, false), "50000");
    EXPECT_EQ(seatText(robot(), false), "50000");
    EXPECT_EQ(seatText(roleId, true), "0");
    EXPECT_EQ(hud().getIconByName("Arena"), nullptr);
    ArenaRankPanel& rank = *hud().rankPanel();
    for (int row = 1; row <= ArenaRankPanel::ROWS; ++row) EXPECT_EQ(rank.scoreText(row), "0");
    // The match's two minutes and five seconds, less the entry's frames: how many of those the clock took depends on
    // how fast the machine answered the entry's requests.
    const std::string left = rank.leftTimeText();
    EXPECT_TRUE(left == "00:02:04" || left == "00:02:05") << left;
    // The running match is the one the server reports, for a login that comes back to it.
    arena().getDoingArena();
    ASSERT_TRUE(pumpUntil([this] { return arena().getModel().isDoingArena(); }));
    EXPECT_EQ(arena().getModel().getDoingArena()->roomId, matchId);
    shots.shoot("arena_match_start");
}

TEST_F(ArenaMatchTest, TapsFireOnlyInTheLastTwoMinutesAndOnlyWithTheBulletsForTheCannonLevel) {
    playMatch();
    untilLeft(120.5);
    int sent = shotsSent();
    tap({512, 300});
    roundTrip();
    EXPECT_EQ(shotsSent(), sent) << "120.5 s left";
    untilLeft(119.99);
    tap({512, 300});
    roundTrip();
    EXPECT_EQ(shotsSent(), sent + 1) << "within the window";
    // The shot changes nothing here: the server's count comes back.
    ASSERT_TRUE(pumpUntil([&] { return seatText(roleId, false) == fmt::format("{}", 50000 - ownSeat().gunLevel); }));

    // A level up, and too few bullets for it; the level down to the room's lowest fires again.
    tapOn(*hud().getSelfPlayer()->add);
    ASSERT_TRUE(pumpUntil([&] { return model().getSelfPlayer()->gunLevel > 100; }));
    const int raised = model().getSelfPlayer()->gunLevel;
    model().getPlayerInfo(roleId)->gold = raised - 1;
    advance(0.5, FRAME);
    sent = shotsSent();
    tap({512, 300});
    roundTrip();
    EXPECT_EQ(shotsSent(), sent) << "bullets below the level";
    tapOn(*hud().getSelfPlayer()->reduce);
    ASSERT_TRUE(pumpUntil([&] { return model().getSelfPlayer()->gunLevel == 100; }));
    advance(0.5, FRAME);
    tap({512, 300});
    roundTrip();
    EXPECT_EQ(shotsSent(), sent + 1) << "bullets enough for the lowest level";

    untilLeft(-0.01);
    sent = shotsSent();
    tap({512, 300});
    roundTrip();
    EXPECT_EQ(shotsSent(), sent) << "time out";
}

TEST_F(ArenaMatchTest, CatchesRaiseScoresAndReSortTheRankingWhileTheWalletAndTheBulletsStayApart) {
    playMatch();
    const int64_t wallet = ctrls().get<RoleCtrl>().getModel().getGold();
    ArenaRankPanel& rank = *hud().rankPanel();
    drop(robot(), 500);
    EXPECT_EQ(rank.scoreText(1), "500");
    EXPECT_FALSE(rank.isSelected(1));
    drop(roleId, 800);
    drop(roleId, 0);
    EXPECT_EQ(rank.scoreText(1), "800");
    EXPECT_TRUE(rank.isSelected(1));
    EXPECT_EQ(rank.scoreText(2), "500");
    EXPECT_EQ(seatText(roleId, true), "800");
    // An own catch leaves the wallet as it was (the seat's number is bullets, not gold).
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getGold(), wallet);

    catch_fish::ArenaGoldInfo stock;
    stock.set_role_id(robot(1));
    stock.set_gold(41000);
    push(M_CatchFish::onArenaGoldUpdate, stock);
    EXPECT_EQ(seatText(robot(1), false), "41000");
    // A wallet change during the match leaves the bullets shown and used.
    push(M_Role::onGoldUpdate, int64_t{777});
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getGold(), 777);
    EXPECT_EQ(model().getSelfPlayer()->gold, 50000);
    EXPECT_EQ(seatText(roleId, false), "50000");
}

TEST_F(ArenaMatchTest, AnOfflinePlayerShowsItsSignUntilHeIsBack) {
    playMatch();
    const int32_t other = robot();
    const int seat = model().getViewPosOfPlayer(model().getPlayerInfo(other)->pos);
    EXPECT_EQ(hud().stateSign(seat), nullptr);
    catch_fish::PlayerStateInfo state;
    state.set_role_id(other);
    state.set_state(CatchFishConst::OFFLINE);
    push(M_CatchFish::onPlayerStateUpdate, state);
    ASSERT_NE(hud().stateSign(seat), nullptr);
    EXPECT_TRUE(hud().stateSign(seat)->visible());
    shots.shoot("arena_match_offline");
    state.set_state(CatchFishConst::NORMAL);
    push(M_CatchFish::onPlayerStateUpdate, state);
    EXPECT_FALSE(hud().stateSign(seat)->visible());
    // A state for a role that has no seat here changes nothing.
    state.set_role_id(424242);
    state.set_state(CatchFishConst::GIVE_UP);
    push(M_CatchFish::onPlayerStateUpdate, state);
}

TEST_F(ArenaMatchTest, APlayerOutOfHisMatchFindsItReportedAndEntersItAgainAsHeLeftIt) {
    playMatch();
    ownSeat().bullets = 31200;
    ownSeat().score = 8640;
    // Out of the match into a normal room, as a login that came back puts him.
    ctrls().get<CatchFishCtrl>().enterRoom();
    ASSERT_TRUE(pumpUntil([] {
        return !dynamic_cast<ArenaCatchView*>(ctrls().get<GameCtrl>().getCatchFishView()) &&
               ctrls().get<GameCtrl>().getCatchFishView();
    }));
    arena().getDoingArena();
    ASSERT_TRUE(pumpUntil([this] { return arena().getModel().isDoingArena(); }));
    enterMatch(*arena().getModel().getDoingArena()->roomId);
    EXPECT_EQ(seatText(roleId, false), "31200");
    EXPECT_EQ(seatText(roleId, true), "8640");
    EXPECT_EQ(model().getSelfPlayer()->state, CatchFishConst::NORMAL);
}

TEST_F(ArenaMatchTest, TheResultTableClosesByATouchIntoANormalRoomWithThePrizePaidAndTheLobbyAgain) {
    playMatch();
    overNow(roleId);
    ListView& rows = result().list();
    ASSERT_EQ(rows.items().size(), 4U);
    EXPECT_EQ(part<Text>(result(), "txtAward").text(), std::to_string(PRIZE));
    EXPECT_EQ(dynamic_cast<Text*>(ViewBase::seekChild(rows.items()[1], "txtAward"))->text(), "-");
    shots.shoot("arena_match_result");
    const int rooms = server.state().faults().received(M_CatchFish::enterRoom.id);
    tap({100, 100});
    ASSERT_TRUE(pumpUntil([] {
        return !dynamic_cast<ArenaCatchView*>(ctrls().get<GameCtrl>().getCatchFishView()) &&
               ctrls().get<GameCtrl>().getCatchFishView();
    }));
    EXPECT_EQ(server.state().faults().received(M_CatchFish::enterRoom.id), rooms + 1);
    EXPECT_FALSE(viewMgr().isOpen(ARENA_RESULT_VIEW));
    EXPECT_TRUE(viewMgr().isOpen(ARENA_LOBBY));
    EXPECT_FALSE(arena().getModel().isReopenView());
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getTreasure(), 100 - FEE + PRIZE);
    EXPECT_EQ(serverRole().treasure, 100 - FEE + PRIZE);
}

TEST_F(ArenaMatchTest, AnEndHeldThroughTheCountdownShowsAsSoonAsTheSceneIsBuilt) {
    const int32_t id = beginRoom();
    catch_fish::ArenaOver over;
    auto& item = *over.add_items();
    item.set_rank(1);
    item.set_nickname("飞鱼");
    push(M_CatchFish::onArenaOver, over);
    EXPECT_FALSE(viewMgr().isOpen(ARENA_RESULT_VIEW));
    enterMatch(id);
    EXPECT_TRUE(viewMgr().isOpen(ARENA_RESULT_VIEW));
}

TEST_F(ArenaMatchTest, AMatchGivenUpDropsWhatWasHeldForItSoTheNextMatchRunsOn) {
    const int32_t first = beginRoom();
    catch_fish::ArenaOver over;
    over.add_items()->set_rank(1);
    push(M_CatchFish::onArenaOver, over);
    bool gaveUp = false;
    arena().giveUpArena(first, [&] { gaveUp = true; });
    ASSERT_TRUE(pumpUntil([&] { return gaveUp; }));
    playMatch();
    EXPECT_FALSE(viewMgr().isOpen(ARENA_RESULT_VIEW));
}

TEST_F(ArenaMatchTest, ATableClearedWithTheStageAsksForNoRoom) {
    playMatch();
    overNow(robot());
    const int rooms = server.state().faults().received(M_CatchFish::enterRoom.id);
    viewMgr().closeAll();
    advance(0.5, FRAME);
    roundTrip();
    EXPECT_EQ(server.state().faults().received(M_CatchFish::enterRoom.id), rooms);
}

TEST_F(ArenaMatchTest, ARefusedRoomAfterTheResultLeavesTheSceneAndAsksAgain) {
    playMatch();
    overNow(robot());
    server.state().faults().refuseNext(M_CatchFish::enterRoom.id, SystemError::busy);
    result().closeByTouch();
    ASSERT_TRUE(pumpUntil([] { return viewMgr().getViewByName(RETRY_BOX) != nullptr; }));
    EXPECT_NE(dynamic_cast<ArenaCatchView*>(ctrls().get<GameCtrl>().getCatchFishView()), nullptr);
    shots.shoot("arena_match_retry");
    tapOn(part(*viewMgr().getViewByName(RETRY_BOX), "btnOk"));
    ASSERT_TRUE(pumpUntil([] {
        return !dynamic_cast<ArenaCatchView*>(ctrls().get<GameCtrl>().getCatchFishView()) &&
               ctrls().get<GameCtrl>().getCatchFishView();
    }));
}

}  // namespace
}  // namespace ondavel::test
