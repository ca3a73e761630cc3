// A session over real loopback sockets, against a server that answers in pieces, stalls, hangs up and garbles.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "scripted_peer.h"
#include "session_fixture.h"
#include "support/captured_log.h"
#include "support/real_wait.h"

namespace ondavel::test {
namespace {

// 0x0101 is the id of Msg::login, and the code 0 marks success. The request id must be that of the
// waiting login, which is 1 when it is the first request on a new link.
Bytes loginReply(uint16_t requestId, int32_t roleId) {
    auth::LoginResponse role;
    role.set_role_id(roleId);
    return replyFrame(0x0101, requestId, 0, bytesOf(role));
}

Bytes firePush(int32_t roleId) {
    catch_fish::FireInfo fire;
    fire.set_role_id(roleId);
    fire.set_fire_angle(1.5F);
    return pushFrame(0x0281, bytesOf(fire));
}

// Writes a length and a message id with no regard to whether they fit, so that a test can make
// broken frames: head(1, 0x0101) claims one byte and carries two.
Bytes head(uint16_t length, uint16_t id) {
    Bytes bytes;
    put16(bytes, length);
    put16(bytes, id);
    return bytes;
}

}  // namespace

// Runs the session against a scripted peer, both kept in one Link that open() replaces. A test can
// therefore go through several connections, each starting with a new session, a new spinner and an
// empty list of events.
class SessionSocketTest : public SessionTest {
protected:
    // A TCP session and the server it talks to.
    struct Link {
        ScriptedPeer peer;
        std::unique_ptr<Session> session = std::make_unique<Session>();
        Spinner spinner;
        std::vector<SessionEvent> heard;
        std::optional<RequestResult<auth::LoginResponse>> login;
    };

    // Turns of the peer and frames of `dt`, until `done` holds. The turns are counted, and the clock on the wall
    // bounds them too, as the connection's lookup runs on a thread of its own.
    bool until(const std::function<bool()>& done, double dt = Session::pollInterval, int turns = 3000) {
        auto deadline = std::chrono::steady_clock::now() + test::HANG_GUARD;
        for (int i = 0; i < turns && std::chrono::steady_clock::now() < deadline; ++i) {
            link->peer.turn();
            // Checked after the peer's turn and before the frame, so a condition that already
            // holds costs no game time. With dt 0.1 and 200 turns the wait covers at most 20 s on
            // the fixture's clock.
            if (done()) return true;
            frame(dt);
            std::this_thread::yield();
        }
        return false;
    }
    // A new link, connected, with the spinner set and the ends of the connection heard.
    void open() {
        // Replacing the link destroys the previous session and peer. The new session numbers its
        // requests from 1, which the literal ids in the tests rely on.
        link = std::make_unique<Link>();
        Session& session = *link->session;
        session.registerAllProtos("pb/", catalogue);
        session.setRequestView(&link->spinner);
        std::optional<ConnectResult> result;
        // The callback writes to a local, so the wait below has to see the result before this
        // function returns.
        session.connect("127.0.0.1", link->peer.port(), owner, [&](ConnectResult r) { result = r; });
        ASSERT_TRUE(until([&] { return result.has_value(); }));
        ASSERT_EQ(*result, ConnectResult::connected);
        // Registered once the connection is up, so heard holds only what happens to it afterwards.
        for (SessionEvent event : {SessionEvent::close, SessionEvent::closed, SessionEvent::timeout})
            session.addEventListener(owner, event, [this, event] { link->heard.push_back(event); });
    }
    // Sends the login, whose reply lands in link->login.
    void login() {
        auth::LoginRequest body;
        body.set_uid("ann");
        // The callback reaches the result through this->link, so it writes to whichever link is
        // current when the reply arrives.
        link->session->request(owner, Msg::login, body, [this](const auto& result) { link->login = result; });
    }

    std::unique_ptr<Link> link;
};

TEST_F(SessionSocketTest, FramesAnswersWhereverTheyAreCut) {
    // Pieces of 1, 3 and 7 bytes cut inside the headers and bodies at different places; the last
    // round sends everything at once.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, ScriptedPeer::whole}) {
        SCOPED_TRACE(piece);
        open();
        Session& session = *link->session;
        std::vector<std::string> got;
        session.addEventListener(owner, Msg::onFire, [&](const auto& event) {
            got.push_back(fmt::format("fire {}", event.data->role_id()));
        });
        login();
        session.request(owner, Msg::number, 5,
                        [&](const auto& result) { got.push_back(fmt::format("number {}", *result.data)); });
        session.request(owner, Msg::plain,
                        [&](const auto& result) { got.push_back(fmt::format("plain {}", result.errorCode)); });
        // The requests have the ids 1 (login), 2 (number) and 3 (plain). They are answered as 3, a
        // push, 1 and 2, so the order of arrival decides the list and not the order of sending.
        // The body 0, 0, 1, 0 is 256.
        link->peer.awaitRequests(3).say(
            replyFrame(0x0106, 3, 9) + firePush(42) + loginReply(1, 123) + replyFrame(0x0302, 2, 0, {0, 0, 1, 0}),
            piece);
        // The login lands in link->login and not in got, so three entries and the login make up
        // all four answers.
        ASSERT_TRUE(until([&] { return link->login && got.size() == 3; }));
        EXPECT_EQ(got, (std::vector<std::string>{"plain 9", "fire 42", "number 256"}));
        EXPECT_EQ(link->login->data->role_id(), 123);
        EXPECT_FALSE(link->spinner.visible);
        EXPECT_TRUE(session.isConnected());
    }
}

TEST_F(SessionSocketTest, ASilentServerEndsInATimeOutAndTheSpinnerGoes) {
    open();
    // Set once connected, as the login does.
    link->session->setExpireInterval(5);
    // Taken from the fixture's clock, which the frames move, so the limits below do not depend on
    // how fast the test runs.
    const double start = clock->now();
    login();
    EXPECT_TRUE(link->spinner.visible);
    link->peer.awaitRequests(1);
    CapturedLog log;
    // 200 frames of 0.1 s make 20 s, twice the longest wait expected.
    ASSERT_TRUE(until([&] { return link->login.has_value(); }, 0.1, 200));
    EXPECT_EQ(link->login->errorCode, SystemError::timeout);
    // Checked every 5 s, so it waited more than 5 s and at most 10 s.
    EXPECT_GT(clock->now() - start, 5);
    // The extra 0.2 s allows for two frames of 0.1 s beyond the 10 s.
    EXPECT_LE(clock->now() - start, 10.2);
    EXPECT_FALSE(link->spinner.visible);
    EXPECT_EQ(link->heard, std::vector<SessionEvent>{SessionEvent::timeout});
    // A timeout fails the request and raises its event, but the connection stays up.
    EXPECT_TRUE(link->session->isConnected());
}

TEST_F(SessionSocketTest, AStallInsideAFrameWaitsForTheRest) {
    open();
    login();
    Bytes reply = firePush(7) + loginReply(1, 123);
    // A reply has at least 8 bytes of header, so a cut five bytes before the end lies inside the
    // login reply, and the push in front of it is whole.
    std::size_t cut = reply.size() - 5;
    int fires = 0;
    link->session->addEventListener(owner, Msg::onFire, [&](const auto&) { ++fires; });
    link->peer.awaitRequests(1)
        .say(Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut)))
        .pause(60)
        .say(Bytes(reply.begin() + static_cast<std::ptrdiff_t>(cut), reply.end()));
    // A minute of silence, a second a frame, with the reply's last bytes still out.
    ASSERT_TRUE(until([&] { return link->peer.finished(); }, 1.0));
    ASSERT_TRUE(until([&] { return link->login.has_value(); }));
    // The push arrived whole before the pause. It is delivered once and not again when the rest of
    // the reply comes.
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(link->login->data->role_id(), 123);
    EXPECT_TRUE(link->heard.empty());
}

TEST_F(SessionSocketTest, AHangUpInsideAFrameLosesTheConnection) {
    open();
    login();
    EXPECT_TRUE(link->spinner.visible);
    Bytes reply = loginReply(1, 123);
    // Five bytes hold the length, the message id and half of the request id.
    link->peer.awaitRequests(1).say(Bytes(reply.begin(), reply.begin() + 5)).hangUp();
    ASSERT_TRUE(until([&] { return link->heard.size() == 2; }));
    EXPECT_EQ(link->heard, (std::vector<SessionEvent>{SessionEvent::close, SessionEvent::closed}));
    // A lost connection does not call the callback of a waiting request; close and closed are the
    // only notice. The spinner is hidden all the same.
    EXPECT_FALSE(link->login);
    EXPECT_FALSE(link->session->isConnected());
    EXPECT_FALSE(link->spinner.visible);

    // A listener of the loss may drop the session.
    open();
    // The session is destroyed from within its own event. This listener was added after the one in
    // open(), so closed is already in heard when it runs.
    link->session->addEventListener(owner, SessionEvent::closed, [this] { link->session.reset(); });
    login();
    link->peer.awaitRequests(1).say(firePush(1)).hangUp();
    ASSERT_TRUE(until([&] { return !link->session; }));
    EXPECT_EQ(link->heard, (std::vector<SessionEvent>{SessionEvent::close, SessionEvent::closed}));
    // Runs on after the session is gone, so that anything still calling into it would show.
    frames(3);
}

TEST_F(SessionSocketTest, GarbledAnswersAreSkippedOrEndTheConnection) {
    struct Case {
        const char* what;
        Bytes before;
        // The login's error code, or none when the connection ended first.
        std::optional<ErrorCode> code;
        // The warning, when one is due.
        const char* logged;
    };
    // The first three cases harm a single frame, and the login reply behind it must still be
    // handled. In the last two the length is below the 2 bytes of the message id, so the start of
    // the next frame is unknown and the connection ends.
    const Case cases[] = {
        {"an unknown message", pushFrame(0x7777, {1, 2, 3}), SystemError::success, "id[0x7777] of proto is invalid"},
        {"a reply without its error code", head(4, 0x0101) + Bytes{0, 1}, SystemError::success,
         "reply of 6 bytes to auth.login is shorter than its header"},
        {"a push whose body is no message", pushFrame(0x0281, {0xFF, 0xFF, 0xFF}), SystemError::success, nullptr},
        {"a length that cannot hold the id", head(1, 0x0101), std::nullopt, "frame length[1] is invalid"},
        {"a length of nothing", head(0, 0), std::nullopt, "frame length[0] is invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        int fires = 0;
        link->session->addEventListener(owner, Msg::onFire, [&](const auto& event) {
            // Only the push that does not decode gets here, and it comes without data.
            EXPECT_FALSE(event.data);
            ++fires;
        });
        login();
        link->peer.awaitRequests(1).say(c.before + loginReply(1, 123));
        CapturedLog log;
        // Ends on either outcome: the login's reply, or both events of a lost connection.
        ASSERT_TRUE(until([&] { return link->login || link->heard.size() == 2; }));
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        if (c.code) {
            ASSERT_TRUE(link->login);
            EXPECT_EQ(link->login->errorCode, *c.code);
            EXPECT_EQ(link->login->data->role_id(), 123);
            EXPECT_TRUE(link->session->isConnected());
            // Of the cases that keep the connection, only the undecodable push has no warning, and
            // it is the one that calls the listener.
            EXPECT_EQ(fires, c.logged ? 0 : 1);
        } else {
            EXPECT_FALSE(link->login);
            EXPECT_EQ(link->heard, (std::vector<SessionEvent>{SessionEvent::close, SessionEvent::closed}));
            EXPECT_FALSE(link->session->isConnected());
        }
        EXPECT_FALSE(link->spinner.visible);
    }

    // A reply body that does not decode reaches its callback as serialize.
    open();
    login();
    // Each 0xFF says that another byte follows, so the number never ends and the body cannot be
    // parsed.
    link->peer.awaitRequests(1).say(replyFrame(0x0101, 1, 0, {0xFF, 0xFF, 0xFF}));
    CapturedLog log;
    ASSERT_TRUE(until([&] { return link->login.has_value(); }));
    EXPECT_EQ(link->login->errorCode, SystemError::serialize);
    EXPECT_FALSE(link->login->data);
}

}  // namespace ondavel::test
