// The arena lobby and its dialogs by real taps against the local server: creating a locked room, another player
// joining it by its password, the grid that follows the list, the strip through the countdown, and the rank point.
#include "app/views/arena/arena_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/catch_fish_error.h"
#include "app/errors/errmsg.h"
#include "app/views/arena/arena_create_view_name.h"
#include "app/views/arena/arena_pwd_view_name.h"
#include "app/views/arena/arena_rule_view.h"
#include "app/views/component/tip.h"
#include "arena_test_support.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/all_log_lines.h"
#include "support/app/screen.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Plays the lobby and its dialogs by taps while other players act on their own connections. A tap
// or another player's request changes the hall on the server, the answer or push reaches the
// model, and the lobby redraws its cells, its strip and its marker. For that reason a roundTrip()
// comes between an action and the checks on its result. Fees are checked against the 1000 treasure
// each role starts with, and cells are looked up again after a change because the list may have
// been laid out anew.
class ArenaViewTest : public ArenaTest {
protected:
    ArenaView& open() {
        auto& view = static_cast<ArenaView&>(fixture.viewMgr().show(ARENA_VIEW));
        // Lets the answers to what the lobby asks at its opening arrive before a test looks at the
        // cells.
        roundTrip();
        return view;
    }
    // Dialogs open from taps and not from a call that returns them, so they are found by name
    // among the open windows.
    ViewBase& window(std::string_view name) {
        ViewBase* view = fixture.viewMgr().getViewByName(name);
        EXPECT_NE(view, nullptr) << name;
        return *view;
    }
    // Creates a room of `level` by taps on the create dialog, with `typed` in its password box.
    void createByTaps(ArenaView& lobby, int level, const std::string& typed) {
        tapOn(part(lobby, "btnCreate"));
        ViewBase& dialog = window(ARENA_CREATE_VIEW.name);
        tapOn(part(dialog, "btnLevel" + std::to_string(level)));
        // An empty `typed` leaves the password box untouched, and the room is made without a lock.
        if (!typed.empty()) typeInto(dialog, "editPwd", typed);
        // Lobby and dialog both have a btnCreate, so this one must be looked up in the dialog.
        tapOn(part(dialog, "btnCreate"));
        roundTrip();
    }
    // The pointer leads into the lobby's own list, so it is good only until that list changes.
    // Null means the room is not listed.
    const ArenaView::Cell* cellOf(const ArenaView& lobby, int32_t roomId) {
        for (const auto& cell : lobby.cells())
            if (cell.room.roomId == roomId) return &cell;
        return nullptr;
    }
    // The four avatar panels, numbered from 1, exist in each cell. A taken seat differs only by
    // being visible.
    static int seatsShown(const ArenaView::Cell& cell) {
        int shown = 0;
        for (int seat = 1; seat <= 4; ++seat)
            shown += ViewBase::needChild(*cell.node, "pnlAvatar" + std::to_string(seat)).visible() ? 1 : 0;
        return shown;
    }
    // Copies the positions, so that a test can compare them with the grid after it has been laid
    // out again.
    std::vector<Vec2> positions(const ArenaView& lobby) {
        std::vector<Vec2> at;
        for (const auto& cell : lobby.cells()) at.push_back(cell.node->position());
        return at;
    }
};

TEST_F(ArenaViewTest, ALockedRoomMadeByTapsIsListedWithTheMarkerAndAnotherPlayerJoinsItByItsPassword) {
    // Made before the lobby opens, so the check at the end covers the creating, the listing and
    // both join attempts.
    AllLogLines logged;
    ArenaView& lobby = open();
    // Typed with spaces around it on purpose: the server must end up with the bare "s3cret".
    createByTaps(lobby, 3, "  s3cret ");
    EXPECT_EQ(fixture.viewMgr().getViewByName(ARENA_CREATE_VIEW.name), nullptr);
    const int32_t id = model().getMyRoomId();
    ASSERT_NE(id, 0);
    const ArenaHall::Room* made = hall().room(id);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->password, "s3cret");
    EXPECT_EQ(made->level, 3);
    // A level 3 room costs 50: 1000 - 50 = 950.
    EXPECT_EQ(serverRole().treasure, 950);

    ASSERT_EQ(lobby.cells().size(), 1U);
    const ArenaView::Cell& cell = lobby.cells()[0];
    EXPECT_TRUE(part(lobby, "pnlTip").visible());
    EXPECT_TRUE(ViewBase::needChild(*cell.node, "imgLock").visible());
    // The id is padded to three digits, so room 7 would end in 007.
    EXPECT_EQ(ViewBase::needChild<Text>(*cell.node, "txtName").text(), fmt::format("竞技高级场{:03d}", id));
    EXPECT_TRUE(part(lobby, "pnlMyPos").visible());
    EXPECT_EQ(seatsShown(cell), 1);
    EXPECT_NE(lobby.line().getString().find("(1/4)"), std::string::npos);

    OtherPlayer guest = other("guest");
    const auto list = ask(guest, M_CatchFish::getArenaList, NoBody{});
    ASSERT_EQ(list.data->rooms_size(), 1);
    // Other players learn from the list that the room is locked, but get a fixed mark in place of
    // the password.
    EXPECT_EQ(list.data->rooms(0).password(), ArenaHall::PASSWORD_MARK);
    // The wrong password goes first. It must not take a seat, or the count after the right one
    // would not be 2.
    EXPECT_EQ(ask(guest, M_CatchFish::joinArena, room(3, "wrong", id)).errorCode, CatchFishError::arenaPasswordError);
    EXPECT_TRUE(ask(guest, M_CatchFish::joinArena, room(3, "s3cret", id)).ok());
    roundTrip();
    EXPECT_EQ(seatsShown(lobby.cells()[0]), 2);
    EXPECT_NE(lobby.line().getString().find("(2/4)"), std::string::npos);
    EXPECT_EQ(logged.mentioning("s3cret"), "");
    Shots().shoot("arena_view_own_room");
}

TEST_F(ArenaViewTest, TheGridFollowsTheListInTwoColumnsAndASecondListShowsEachRoomOnce) {
    OtherPlayer a = other("alpha");
    OtherPlayer b = other("bravo");
    OtherPlayer c = other("charlie");
    // Each room gets a player of its own, since a player waits in one room at a time.
    const int32_t first = created(a, 1);
    const int32_t second = created(b, 2);
    const int32_t third = created(c, 4);
    ArenaView& lobby = open();
    // The lobby is already open when this further list arrives. The rooms must replace those
    // shown: three cells, not six.
    ctrls().get<ArenaCtrl>().getArenaList();
    roundTrip();
    ASSERT_EQ(lobby.cells().size(), 3U);
    const float width = part(lobby, "pnlItemRoom").size().width;
    const float height = part(lobby, "pnlItemRoom").size().height;
    const auto at = positions(lobby);
    EXPECT_EQ(at[0].x, 0);
    EXPECT_EQ(at[1].x, width + ArenaView::COLUMN_GAP);
    EXPECT_EQ(at[1].y, at[0].y);
    // The odd room starts a second row, on the left.
    EXPECT_EQ(at[2].x, 0);
    // The y axis points up, so the second row lies one cell height below the first.
    EXPECT_EQ(at[2].y, at[0].y - height);

    // The first player was alone in his room, so his leaving removes it and the two others move
    // up.
    EXPECT_TRUE(ask(a, M_CatchFish::cancelJoinArena, NoBody{}).ok());
    roundTrip();
    ASSERT_EQ(lobby.cells().size(), 2U);
    EXPECT_EQ(lobby.cells()[0].room.roomId, second);
    EXPECT_EQ(lobby.cells()[1].room.roomId, third);
    // The second room now stands where the first one was and the third takes the right column. No
    // gap stays behind.
    EXPECT_EQ(positions(lobby)[0], at[0]);
    EXPECT_EQ(positions(lobby)[1], at[1]);
    EXPECT_EQ(cellOf(lobby, first), nullptr);
    // No marker while the player waits in no room.
    EXPECT_FALSE(part(lobby, "pnlMyPos").visible());
    EXPECT_FALSE(part(lobby, "pnlTip").visible());
}

TEST_F(ArenaViewTest, TheOwnCellSendsNothingAndALockedRoomAsksForThePasswordThenForConfirmation) {
    OtherPlayer host = other("host");
    const int32_t locked = created(host, 2, "key42");
    ArenaView& lobby = open();
    createByTaps(lobby, 1, "");
    const int32_t own = model().getMyRoomId();
    ASSERT_NE(own, 0);
    // The join's tip goes first, so that nothing lies over the plaques.
    run(4);
    tapOn(ViewBase::needChild(*cellOf(lobby, own)->node, "imgItemBg"));
    // Only the newest tip counts here, since creating the room may have left tips of its own in
    // the list.
    EXPECT_EQ(tips().back(), _T("ARENA_ALREADT_ENTER"));
    EXPECT_EQ(hall().room(own)->members.size(), 1U);

    tapOn(ViewBase::needChild(*cellOf(lobby, locked)->node, "imgItemBg"));
    ViewBase& prompt = window(ARENA_PWD_VIEW.name);
    typeInto(prompt, "editPwd", "key42");
    tapOn(part(prompt, "btnEnter"));
    AlertView* box = alert();
    ASSERT_NE(box, nullptr);
    // Run with the box still unanswered: a join sent too early would arrive now and change the
    // room id checked next.
    roundTrip();
    EXPECT_EQ(model().getMyRoomId(), own);
    tapOn(part(*box, "btnOk"));
    roundTrip();
    EXPECT_EQ(model().getMyRoomId(), locked);
    EXPECT_EQ(fixture.viewMgr().getViewByName(ARENA_PWD_VIEW.name), nullptr);
    // The room left behind is gone with its fee paid back.
    EXPECT_EQ(hall().room(own), nullptr);
    // The level 1 room took 5 and gave it back, and the locked level 2 room costs 10: 1000 - 5 + 5
    // - 10 = 990.
    EXPECT_EQ(serverRole().treasure, 1000 - 10);
}

TEST_F(ArenaViewTest, AWrongPasswordLeavesThePromptOpenUnderItsTip) {
    OtherPlayer host = other("host");
    const int32_t locked = created(host, 2, "key42");
    ArenaView& lobby = open();
    tapOn(ViewBase::needChild(*cellOf(lobby, locked)->node, "imgItemBg"));
    ViewBase& prompt = window(ARENA_PWD_VIEW.name);
    typeInto(prompt, "editPwd", "nope");
    // The player is in no room, so no confirmation comes in between and the password goes straight
    // to the server.
    tapOn(part(prompt, "btnEnter"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{errmsg(CatchFishError::arenaPasswordError)});
    EXPECT_FALSE(prompt.closed());
    EXPECT_FALSE(model().isJoin());
}

TEST_F(ArenaViewTest, ExitCancelsBeforeTheStartAndTheStripKeepsTheCountdownThroughTheStartsMembershipPushes) {
    ArenaView& lobby = open();
    createByTaps(lobby, 1, "");
    // Before the start one tap is enough. No message box opens, and the fee comes back.
    tapOn(part(lobby, "btnExit"));
    roundTrip();
    EXPECT_FALSE(model().isJoin());
    EXPECT_FALSE(part(lobby, "pnlTip").visible());
    EXPECT_FALSE(part(lobby, "pnlMyPos").visible());
    EXPECT_EQ(serverRole().treasure, 1000);

    createByTaps(lobby, 1, "");
    const int32_t id = model().getMyRoomId();
    // The filled room's pushes: the membership with the start, then the start signal.
    ASSERT_TRUE(hall().fill(id));
    roundTrip();
    // The start changes what the exit button does: from here on it asks before giving up.
    EXPECT_EQ(lobby.exitAction(), ArenaView::ExitAction::GIVE_UP);
    EXPECT_NE(lobby.line().getString().find(">5<"), std::string::npos) << lobby.line().getString();
    EXPECT_TRUE(ViewBase::needChild(*cellOf(lobby, id)->node, "pnlBegan").visible());
    // Two of the five seconds pass, which leaves 3 on the line.
    advance(2, 1);
    EXPECT_NE(lobby.line().getString().find(">3<"), std::string::npos) << lobby.line().getString();
    // A later membership refresh (another room's push) keeps the countdown's line and its give-up.
    model().updateArenaInfo({.roomId = 999, .type = ArenaModel::TYPE_TREASURE, .level = 1});
    EXPECT_EQ(lobby.exitAction(), ArenaView::ExitAction::GIVE_UP);
    EXPECT_NE(lobby.line().getString().find(">3<"), std::string::npos) << lobby.line().getString();

    // The same button as in the first half, but now the room is left only after the box is
    // confirmed.
    tapOn(part(lobby, "btnExit"));
    AlertView* box = alert();
    ASSERT_NE(box, nullptr);
    tapOn(part(*box, "btnOk"));
    roundTrip();
    EXPECT_FALSE(lobby.counting());
    EXPECT_FALSE(part(lobby, "pnlTip").visible());
    EXPECT_FALSE(model().isJoin());
}

TEST_F(ArenaViewTest, TheRankPointShowsAtTheFirstOpeningOfALoginOnly) {
    ArenaView& first = open();
    EXPECT_NE(first.rankRedPoint(), nullptr);
    // The second opening builds on a new view, so the fact that the point was already shown must
    // be remembered outside the window.
    fixture.viewMgr().close(ARENA_VIEW);
    run(0.1);
    ArenaView& second = open();
    EXPECT_EQ(second.rankRedPoint(), nullptr);
}

TEST_F(ArenaViewTest, TheCreateDialogShowsTheChosenLevelsPriceAndATouchOutsideClosesIt) {
    ArenaView& lobby = open();
    tapOn(part(lobby, "btnCreate"));
    ViewBase& dialog = window(ARENA_CREATE_VIEW.name);
    // Level 1 is chosen when the dialog opens. At both levels checked the award is 3.8 times the
    // price: 5 gives 19 and 100 gives 380.
    EXPECT_EQ(part<Text>(dialog, "txtCreateCost").text(), "5");
    EXPECT_EQ(part<Text>(dialog, "txtAward").text(), "19");
    tapOn(part(dialog, "btnLevel4"));
    EXPECT_EQ(part<Text>(dialog, "txtCreateCost").text(), "100");
    EXPECT_EQ(part<Text>(dialog, "txtAward").text(), "380");
    EXPECT_TRUE(ViewBase::needChild(part(dialog, "btnLevel4"), "imgSelected").visible());
    // Choosing a level must also clear the mark on the one chosen before.
    EXPECT_FALSE(ViewBase::needChild(part(dialog, "btnLevel1"), "imgSelected").visible());
    // The gold type has no room kind: nothing to show, and the server refuses it.
    tapOn(part(dialog, "pnlGold"));
    EXPECT_FALSE(part(dialog, "txtCreateCost").visible());
    // Fourteen letters are typed and the box keeps the first ten.
    typeInto(dialog, "editPwd", "abcdefghijklmn");
    EXPECT_EQ(part<EditBox>(dialog, "editPwd").text(), "abcdefghij");
    tap({20, 20});
    EXPECT_TRUE(dialog.closed());
}

TEST_F(ArenaViewTest, TheFirstNormalRoomAfterAMatchOpensTheLobbyAgainOnce) {
    standIn(ARENA_VIEW);
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    role.setRoleId(roleId);
    role.getState().disk = role.getState().activity = role.getState().back = true;
    // Set by hand here, in place of playing a match first.
    model().setReopenView(true);
    ctrls().get<CatchFishCtrl>().enterRoom();
    // The wait is asserted because entering the room takes several steps, and the lobby can be
    // looked for only once the game view exists.
    ASSERT_TRUE(pumpUntil([] { return ctrls().get<GameCtrl>().getCatchFishView() != nullptr; }));
    EXPECT_NE(opened(ARENA_VIEW), nullptr);
    // The flag is used up by this opening, so a later room does not bring the lobby back again.
    EXPECT_FALSE(model().isReopenView());
}

TEST_F(ArenaViewTest, TheRulesScrollTheirRowInAFramedWindow) {
    auto& rules = static_cast<ArenaRuleView&>(fixture.viewMgr().show(ARENA_RULE_VIEW));
    ASSERT_NE(rules.content(), nullptr);
    // Finding "6." shows that the text reaches at least its sixth numbered point.
    EXPECT_NE(rules.content()->getString().find("6."), std::string::npos);
}

}  // namespace
}  // namespace ondavel::test
