// The game-server half of the login: the session's first requests, the hand-over to the game flow, the role
// creation, and what a lost connection shows.
#include <gtest/gtest.h>

#include "app/messages/m_auth.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/request_overlay.h"
#include "app/views/login/create_role_view_name.h"
#include "login_fixture.h"
#include "proto/auth.pb.h"

namespace ondavel {
namespace {

using test::LoginTest;
using test::replyFrame;
using test::operator+;

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. After a
// failed parse the test goes on with whatever the message holds.
template <class Message>
Message parsed(const test::SentRequest& request) {
    Message message;
    EXPECT_TRUE(message.ParseFromArray(request.body.data(), static_cast<int>(request.body.size())));
    return message;
}

// The id and request id are copied from the request, which is how the session matches a reply to
// its caller; the 0 is the code for success.
Bytes roleReply(const test::SentRequest& request, int32_t roleId) {
    auth::LoginResponse reply;
    reply.set_role_id(roleId);
    return replyFrame(request.id, request.requestId, 0, test::bytesOf(reply));
}

}  // namespace

TEST_F(LoginTest, TheServerTimeAndTheLoginAreTheSessionsFirstRequests) {
    app.app().global().PID = 6;
    app.app().global().CHANNEL_ID = 4;
    web.answer("login", {loginReply(server(5, true))});
    login().authLogin("alice", "Secr3tPw");
    ASSERT_TRUE(pumpWeb());
    // The web half is over, but the spinner stays up for the connection. The next frame opens the
    // session and takes it down.
    EXPECT_EQ(app.viewMgr().requestCount(), 1);  // connecting
    frames(1);
    EXPECT_EQ(app.viewMgr().requestCount(), 0);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].id, M_Auth::getServerTime.id);
    EXPECT_EQ(requests[0].requestId, 1);
    EXPECT_EQ(requests[1].id, M_Auth::login.id);
    EXPECT_EQ(requests[1].requestId, 2);
    const auto sentLogin = parsed<auth::LoginRequest>(requests[1]);
    EXPECT_EQ(sentLogin.uid(), "alice");  // as typed
    // The sign time and the token come from the web reply and are passed on unchanged.
    EXPECT_EQ(sentLogin.sign_time(), 1'767'225'000);
    EXPECT_EQ(sentLogin.token(), "tok-9f8e7d");
    EXPECT_EQ(sentLogin.pid(), 6);
    EXPECT_EQ(sentLogin.channel_id(), 4);
    EXPECT_EQ(model().getServerId(), 5);

    auth::ServerTime time;
    // The server time is in whole seconds, so the division drops the milliseconds. The offset is
    // thus 30 s plus that dropped part: a clock at 500.25 s would send 470 and give 30.25, which
    // is why the check below asks for more than 30.
    time.set_time(app.clock()->epochMillis() / 1000 - 30);
    serve(replyFrame(requests[0].id, requests[0].requestId, 0, test::bytesOf(time)));
    ASSERT_TRUE(model().getDiffTimeToServer());
    const double deviceNow = static_cast<double>(app.clock()->epochMillis()) / 1000;
    EXPECT_DOUBLE_EQ(*model().getDiffTimeToServer(), deviceNow - static_cast<double>(time.time()));
    EXPECT_GT(*model().getDiffTimeToServer(), 30);
    // Set beforehand so that the login has something to clear: an existing role ends the new-role
    // state.
    model().setNewRole(true);
    serve(roleReply(requests[1], 123));
    EXPECT_EQ(test::handedRole(), 123);
    EXPECT_FALSE(model().isNewRole());
}

TEST_F(LoginTest, AnAccountWithoutARoleCreatesOneBeforeTheHandOver) {
    // Role id 0 in the login reply means that the account has no role yet. It opens the creation
    // view and holds back the hand-over.
    loginToRole(0);
    EXPECT_TRUE(app.viewMgr().isOpen(CREATE_ROLE_VIEW));
    EXPECT_EQ(test::handedRole(), 0);

    login().createRole({.nickname = "ABC1234", .avatar = 3});
    auto requests = sent();
    // Reading the sent requests also takes them off the wire, so only the creation is left here
    // and not the two from the login.
    ASSERT_EQ(requests.size(), 1U);
    const auto info = parsed<auth::CreateRoleInfo>(requests[0]);
    EXPECT_EQ(info.nickname(), "ABC1234");
    EXPECT_EQ(info.avatar(), 3);
    EXPECT_EQ(info.pid(), app.app().global().PID);
    // Fields that the caller did not fill are absent from the message, not sent as zero or empty.
    EXPECT_FALSE(info.has_imei());
    EXPECT_FALSE(info.has_gender());
    // A refusal shows a tip and leaves the view open, so the player can try another name, as the
    // second call does.
    serve(replyFrame(requests[0].id, requests[0].requestId, SystemError::argument));
    EXPECT_FALSE(tips().empty());
    EXPECT_TRUE(app.viewMgr().isOpen(CREATE_ROLE_VIEW));
    EXPECT_EQ(test::handedRole(), 0);

    login().createRole({.nickname = "ABC1235", .avatar = 3});
    requests = sent();
    ASSERT_EQ(requests.size(), 1U);
    serve(roleReply(requests[0], 77));
    // One successful reply closes the view, marks the role as new and hands its id over.
    EXPECT_FALSE(app.viewMgr().isOpen(CREATE_ROLE_VIEW));
    EXPECT_TRUE(model().isNewRole());
    EXPECT_EQ(test::handedRole(), 77);
}

TEST_F(LoginTest, ARefusedGameServerLoginShowsItsErrorAndHandsNothingOver) {
    web.answer("login", {loginReply(server(1, true))});
    login().authLogin("alice", "Secr3tPw");
    ASSERT_TRUE(pumpWeb());
    frames(1);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2U);
    // Only the login is answered, with an error. The unanswered server time request neither holds
    // up the tip nor adds a second one.
    serve(replyFrame(requests[1].id, requests[1].requestId, SystemError::roleIsSeal));
    EXPECT_EQ(tips().size(), 1U);
    EXPECT_EQ(test::handedRole(), 0);
    EXPECT_FALSE(app.viewMgr().isOpen(CREATE_ROLE_VIEW));
}

TEST_F(LoginTest, ALostConnectionShowsOneDisconnectBoxWhoseButtonLogsInAgain) {
    loginToRole(123);
    // Closing the wire from the test's side plays a lost connection; the session notices it on the
    // next frame.
    wire().state = Connection::State::closed;
    frames(1);
    AlertView* lost = box("disconnected");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(app.viewMgr().layer(ViewMgr::Layer::alert).childCount(), 1U);

    // The next session is lost as well while the box is still open: still one box.
    login().connectServer({.addr = "game1.test", .port = 7001, .sid = 1, .token = "tok"});
    frames(1);
    ASSERT_TRUE(session().isConnected());
    wire().state = Connection::State::closed;
    frames(1);
    EXPECT_EQ(app.viewMgr().layer(ViewMgr::Layer::alert).childCount(), 1U);

    // The pointer from the first loss is still good, as the second loss opened no box in its
    // place.
    press(*lost, "btnOk");
    frames(1);  // the game flow logs in again on the next frame: everything of this login is gone
    EXPECT_FALSE(ctrls().has<LoginCtrl>());
    EXPECT_EQ(box("disconnected"), nullptr);
}

TEST_F(LoginTest, ASessionResetBeforeItClosesShowsNoBox) {
    loginToRole(123);
    // Leaving the room: the game flow resets the session, then closes it.
    session().reset();
    // The order matters: the reset comes first, so the close that follows is not taken for a lost
    // connection.
    session().close();
    frames(2);
    EXPECT_EQ(box("disconnected"), nullptr);

    // A new connection quietly ends the one before it.
    loginToRole(124);
    // Refers to the wire itself and not to the latest session, so it still means the old
    // connection after the next call adds a new one.
    test::Wire& first = wire();
    login().connectServer({.addr = "game2.test", .port = 7002, .sid = 2, .token = "tok"});
    // Closed at once, before any frame runs. The two frames after it would bring up a disconnect
    // box if the old session's end were still heard.
    EXPECT_EQ(first.state, Connection::State::closed);
    frames(2);
    EXPECT_TRUE(session().isConnected());
    EXPECT_EQ(box("disconnected"), nullptr);
}

TEST_F(LoginTest, TheLoginOutlivesItsSessionAndControllerDroppedMidWalk) {
    web.answer("login", {loginReply(server(1, true))});
    login().authLogin("alice", "Secr3tPw");
    ASSERT_TRUE(pumpWeb());
    frames(1);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2U);
    // A push ahead of the replies ends everything; the login's replies behind it in the same read are never heard.
    Lifetime owner;
    // The listener destroys the controllers and the session while that session is still handing
    // out the frames it has read. The session must survive its own removal until the walk is over.
    session().addEventListener(owner, M_Auth::onOffline, [this](const ServerEvent<auth::OfflineReason>&) {
        ctrls().reset();
        app.app().setSession(nullptr);
    });
    auth::ServerTime time;
    time.set_time(1);
    // Three frames joined into one read: the push, the login reply with role 9, then the server
    // time. The handed role staying 0 shows that the walk stopped after the push.
    serve(test::pushFrame(M_Auth::onOffline.id) + roleReply(requests[1], 9) +
          replyFrame(requests[0].id, requests[0].requestId, 0, test::bytesOf(time)));
    frames(5);
    EXPECT_EQ(test::handedRole(), 0);
    EXPECT_FALSE(app.app().hasSession());
    EXPECT_FALSE(ctrls().has<LoginCtrl>());
    // No error is shown for the two requests that were cut off either.
    EXPECT_TRUE(tips().empty());

    // A web answer that comes after its controller was dropped does nothing, and the spinner went with it.
    web.answer("login", {"{}"});
    login().authLogin("alice", "Secr3tPw");
    // The request is still under way here. Its answer, an empty object, would otherwise be handled
    // as a login reply, so the missing tip shows that nobody heard it.
    ctrls().reset();
    ASSERT_TRUE(pumpWeb());
    frames(1);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(app.viewMgr().requestCount(), 0);
}

TEST_F(LoginTest, AConnectionTriedAgainBeforeTheFirstEndsKeepsOneSpinner) {
    const RequestOverlay& overlay = app.viewMgr().getRequestView();
    login().connectServer({.addr = "game1.test", .port = 7001, .sid = 1, .token = "tok"});
    // The second call takes the place of the first before any frame has run. The spinner count
    // stays at 1, so the single success below is enough to bring it back to 0, and the server id
    // is that of the second call.
    login().connectServer({.addr = "game2.test", .port = 7002, .sid = 2, .token = "tok"});
    EXPECT_TRUE(overlay.visible());
    EXPECT_EQ(app.viewMgr().requestCount(), 1);
    frames(1);
    EXPECT_TRUE(session().isConnected());
    EXPECT_EQ(model().getServerId(), 2);
    EXPECT_EQ(app.viewMgr().requestCount(), 0);
    ASSERT_TRUE(pumpWeb());

    // Dropped while it connects, the login takes its spinner along.
    login().connectServer({.addr = "game3.test", .port = 7003, .sid = 3, .token = "tok"});
    // Keeps the connection from opening, so the login is still waiting when its controller is
    // dropped and no success can take the spinner down instead.
    wire().opens = false;
    ctrls().reset();
    frames(1);
    EXPECT_EQ(app.viewMgr().requestCount(), 0);
}

}  // namespace ondavel
