// Quick chat by real taps, over two players logged in on the local server.
#include "app/views/chat/chat_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/chat_ctrl.h"
#include "app/messages/m_chat.h"
#include "app/views/chat/chat_bubble.h"
#include "config/chat_config.h"
#include "engine/scene/nine_slice.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "proto/catch_fish.pb.h"
#include "proto/chat.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Serves as both the preset's id and its one-based place in the face grid: the tap test presses
// child 7 - 1 = 6 and expects msgId 7 back.
constexpr int FACE_7 = 7;
constexpr int FIRST_PHRASE = 21;
// The tags are part of the name. If a view parsed it as markup, the tags would drop out of the
// collected text and the comparisons below would fail.
constexpr const char* MARKUP_NAME = "<font color=#ff0000>Shark</font><br/>";

class ChatViewTest : public ServerTest {
protected:
    // The base set-up runs first because the steps after it use the logged-in role and the
    // controllers. The room is handed to the fishing model last, once both seats are filled.
    void SetUp() override {
        ServerTest::SetUp();
        // The returned controller is dropped on purpose: the call makes sure it exists before the
        // other player speaks, since a controller made later has heard nothing.
        ctrls().get<ChatCtrl>();
        other = joinOther("player2", MARKUP_NAME);
        seat(roleId, "Marlin", 3);
        seat(other.roleId, MARKUP_NAME, 1);
        ctrls().get<CatchFishCtrl>().getModel().setRoomInfo(room);
    }

    void seat(int32_t id, const std::string& nickname, int pos) {
        room.players[id] = PlayerInfo{.roleId = id, .pos = pos, .nickname = nickname};
    }
    ChatModel& model() { return ctrls().get<ChatCtrl>().getModel(); }
    ChatView& open() { return static_cast<ChatView&>(fixture.viewMgr().show(CHAT_VIEW)); }
    bool isOpen() { return fixture.viewMgr().isOpen(CHAT_VIEW); }
    // The other player says preset `id` from its own connection.
    void otherSays(int id) {
        chat::SpeakMsg said;
        said.set_msg_id(id);
        bool answered = false;
        // The answer comes back on the other player's connection. The push to this player travels
        // on its own, so the round trip at the end is needed before a test may look at the model.
        other.session->request(_owner, M_Chat::speakToWorld, said,
                               [&](const RequestResult<NoBody>& result) { answered = result.ok(); });
        // A refused request leaves the flag false, so a refusal fails here as a timeout. ASSERT
        // returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(pumpUntil([&] { return answered; }));
        roundTrip();
    }
    std::vector<Node*> receivedLines(ChatView& view) { return part<ListView>(view, "listChat").items(); }

    OtherPlayer other;
    RoomInfo room;
    Shots shots;

private:
    // Declared after the other player, so it is destroyed first and ends before the session whose
    // requests were bound to it.
    Lifetime _owner;
};

TEST_F(ChatViewTest, AFaceShowsNothingUntilTheServersPushAndIsNotListed) {
    ChatView& view = open();
    run(0.3);
    shots.shoot("chat_faces", {280, 10, 464, 556});
    EXPECT_EQ(view.currentTab(), ChatView::FACE);
    std::vector<ChatMsgInfo> heard;
    Lifetime listener;
    model().addEventListener(ChatModel::EVENT_RECEIVE_MSG, listener,
                             [&](const ChatMsgInfo& info) { heard.push_back(info); });
    auto& faces = part<ScrollView>(view, "listFace").inner();
    // Children lie in id order counted from zero, so face 7 is child 6.
    tapOn(*faces.children()[FACE_7 - 1]);
    EXPECT_FALSE(isOpen());
    // Straight after the tap the window is closed but the model has announced nothing: the
    // player's own face is heard when the server's push arrives, not when it is sent.
    EXPECT_TRUE(heard.empty());
    roundTrip();
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0], (ChatMsgInfo{.msgId = FACE_7, .sender = roleId}));
    EXPECT_TRUE(receivedLines(open()).empty());
}

TEST_F(ChatViewTest, TwentyFacesMakeFiveRowsFromTheTopOfTheScrollingArea) {
    ChatView& view = open();
    auto& area = part<ScrollView>(view, "listFace");
    // Heights are measured from the bottom, so the first row is found by subtracting from the full
    // inner height.
    const float height = area.innerSize().height;
    EXPECT_GE(height, 5 * ChatView::FACE_CELL);
    const auto& faces = area.inner().children();
    ASSERT_EQ(faces.size(), 20U);
    EXPECT_EQ(faces[0]->position(), (Vec2{40, height - 40}));
    // Four faces make a row with a step of 85: the fourth stands at 3 * 85 + 40 = 295, still on
    // the first row.
    EXPECT_EQ(faces[3]->position(), (Vec2{3 * 85 + 40, height - 40}));
    // The fifth face starts the second row: back to x 40, and 40 + 85 = 125 below the top.
    EXPECT_EQ(faces[4]->position(), (Vec2{40, height - 125}));
}

TEST_F(ChatViewTest, OwnPhrasesAndTheOtherPlayersArriveByPushAndListOldestFirst) {
    ChatView& view = open();
    otherSays(FIRST_PHRASE);
    otherSays(FIRST_PHRASE + 1);
    // A face goes between the phrases to show that it is filtered out: three presets are said, but
    // two lines are listed.
    otherSays(FACE_7);
    tapOn(part(view, "tabChat"));
    EXPECT_EQ(view.currentTab(), ChatView::CHAT);
    EXPECT_FALSE(part(view, "listFace").visible());
    const auto lines = receivedLines(view);
    ASSERT_EQ(lines.size(), 2U);
    // Another player's name is what they typed, tags and all.
    EXPECT_EQ(textsUnder(*lines[0]), MARKUP_NAME + _C<ChatConfig>().find(FIRST_PHRASE)->content);
    EXPECT_EQ(textsUnder(*lines[1]), MARKUP_NAME + _C<ChatConfig>().find(FIRST_PHRASE + 1)->content);
    run(0.3);
    shots.shoot("chat_received", {280, 10, 464, 556});

    // The player's own phrase: said from the phrase tab, it closes the window and comes back to both players.
    tapOn(part(view, "tabMsg"));
    // The first row of the phrase tab is FIRST_PHRASE, as the sender check on the model's last
    // message confirms.
    tapOn(*part<ListView>(view, "listMsg").items()[0]);
    EXPECT_FALSE(isOpen());
    roundTrip();
    // The model keeps faces too, so it holds 3 messages from the other player plus 1 own, while
    // the reopened window lists 3 lines.
    ASSERT_EQ(model().getMsgList().size(), 4U);
    EXPECT_EQ(model().getMsgList().back(), (ChatMsgInfo{.msgId = FIRST_PHRASE, .sender = roleId}));
    ChatView& again = open();
    ASSERT_EQ(receivedLines(again).size(), 3U);
    EXPECT_EQ(textsUnder(*receivedLines(again)[2]), "Marlin" + _C<ChatConfig>().find(FIRST_PHRASE)->content);
}

TEST_F(ChatViewTest, ASenderWhoHasLeftShowsAnEmptyNameAndTheListOutlivesTheRoom) {
    // Said while the sender is still seated; the name is looked up when the window opens, by which
    // time the room is gone.
    otherSays(FIRST_PHRASE);
    // The other player leaves, then the room changes altogether.
    room.players.erase(other.roleId);
    ctrls().clear<CatchFishCtrl>();
    ChatView& view = open();
    const auto lines = receivedLines(view);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(textsUnder(*lines[0]), _C<ChatConfig>().find(FIRST_PHRASE)->content);
}

TEST_F(ChatViewTest, AListenerMayEndTheLoginWhileAPresetIsHeard) {
    ChatView& view = open();
    int heard = 0;
    Lifetime listener;
    // The listener closes the window and resets the controllers from within the model's own
    // notification, so the sending code must cope with its model going away before the call
    // returns.
    model().addEventListener(ChatModel::EVENT_RECEIVE_MSG, listener, [&] {
        ++heard;
        fixture.viewMgr().close(view);
        ctrls().reset();
    });
    otherSays(FIRST_PHRASE);
    otherSays(FIRST_PHRASE + 1);
    // The second phrase reaches no listener, because the model this one was added to went with the
    // reset.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(isOpen());
    // A controller made after the reset has heard nothing.
    EXPECT_TRUE(model().getMsgList().empty());
}

TEST_F(ChatViewTest, ARefusedPresetShowsItsTipAndNothingElse) {
    // No preset has the id 999, so the server refuses it: one tip appears and the message list
    // stays empty.
    ctrls().get<ChatCtrl>().speak(999);
    roundTrip();
    EXPECT_EQ(tips().size(), 1U);
    EXPECT_TRUE(model().getMsgList().empty());
}

TEST_F(ChatViewTest, ABubbleStandsTwoSecondsAtItsSeatThenShrinksAway) {
    Node& seat = fixture.viewMgr().layer(ViewMgr::Layer::view).add<Node>();
    seat.setPosition(300, 200);
    Node* face = ChatBubble::show(seat, ChatMsgInfo{.msgId = FACE_7, .sender = roleId}, false);
    ASSERT_NE(face, nullptr);
    // This overload takes a config row and returns a reference, whereas the one taking a message
    // has to look up the id and may return null.
    Node& phrase = ChatBubble::show(seat, *_C<ChatConfig>().find(FIRST_PHRASE), true);
    EXPECT_EQ(face->size().width, ChatBubble::WIDTH);
    EXPECT_GT(face->scaleY(), 0);
    // The top seats' bubble hangs down from the seat, its words the right way up.
    EXPECT_LT(phrase.scaleY(), 0);
    run(0.2);
    shots.shoot("chat_bubbles", {200, 0, 400, 420});
    // With the 0.2 s already run, the bubbles are past their standing time yet still attached. The
    // shrink that follows is what removes them from the seat.
    run(ChatBubble::STAND_SECONDS);
    EXPECT_EQ(seat.children().size(), 2U);
    run(ChatBubble::SHRINK_SECONDS);
    EXPECT_TRUE(seat.children().empty());
    // An unknown preset gives null instead of a bubble, so callers must check the pointer.
    EXPECT_EQ(ChatBubble::show(seat, ChatMsgInfo{.msgId = 999, .sender = roleId}, false), nullptr);
}

}  // namespace
}  // namespace ondavel::test
