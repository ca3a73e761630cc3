// The life of a session: connecting, heartbeats, expiry, reset, the end of the connection, and callbacks that
// take the session down under its own feet.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session_fixture.h"
#include "support/captured_log.h"
#include "support/logged_errors.h"

namespace ondavel::test {
namespace {

// Each listener copies its event but refers to the caller's vector, so the vector has to live as
// long as events can still arrive. All three write to the same list, which therefore also records
// their order.
void listenToEnds(Session& session, const Lifetime& owner, std::vector<std::string>& heard) {
    for (SessionEvent event : {SessionEvent::close, SessionEvent::closed, SessionEvent::timeout})
        session.addEventListener(owner, event, [&heard, event] { heard.emplace_back(eventName(event)); });
}

}  // namespace

TEST_F(SessionTest, ConnectRetriesEachPollAndGivesUpAfterThreeSeconds) {
    wire->opens = false;
    std::vector<ConnectResult> results;
    std::vector<std::string> heard;
    listenToEnds(*session, owner, heard);
    session->connect("game.test", 7000, owner, [&](ConnectResult result) { results.push_back(result); });
    session->connect("game.test", 7000, owner, [&](ConnectResult result) { results.push_back(result); });
    EXPECT_EQ(wire->attempts, 1);  // the second call is ignored while the first runs
    frame();
    wire->state = Connection::State::failed;  // refused: the next poll tries again
    frame();
    EXPECT_EQ(wire->attempts, 2);
    // Two polls have run, so these bring the total to connectPolls - 1, the last at which the
    // attempt may still be pending. The single frame after them is the poll that gives up.
    frames(Session::connectPolls - 3);
    EXPECT_TRUE(results.empty());
    CapturedLog log;
    frame();
    EXPECT_EQ(results, std::vector<ConnectResult>{ConnectResult::failed});
    EXPECT_TRUE(log.contains("connect failure"));
    // A failed attempt tells close but not closed, unlike the loss of an open connection. The one
    // result also shows that the callback of the ignored second connect was dropped, not queued.
    EXPECT_EQ(heard, std::vector<std::string>{"SOCKET_TCP_CLOSE"});
    EXPECT_FALSE(session->isConnected());
    // Polling has stopped.
    frames(10);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SessionTest, ConnectCallbackOfAGoneOwnerIsSkipped) {
    int calls = 0;
    {
        // The wire opens at the next poll, after this Lifetime has ended. The owner's end silences
        // its callback but does not cancel the attempt.
        Lifetime screen;
        session->connect("game.test", 7000, screen, [&](ConnectResult) { ++calls; });
    }
    frame();
    EXPECT_TRUE(session->isConnected());
    EXPECT_EQ(calls, 0);
}

TEST_F(SessionTest, HeartbeatLeavesOnceMoreThanTheIntervalPassedSinceAnyReply) {
    session->heartbeat(5);  // not connected: nothing starts
    connect();
    session->heartbeat(5);
    session->heartbeat(1);  // once per session
    // sent() removes the frames it returns, so each call counts only the heartbeats since the call
    // before. The loop below relies on this: the three counted first do not end it.
    auto heartbeats = [&] {
        int count = 0;
        for (const auto& request : sent()) count += request.id == heartbeatRequest.id;
        return count;
    };
    // No reply yet: one every second.
    frames(300);
    EXPECT_EQ(heartbeats(), 3);
    // Any reply counts, even one that matches nothing: here at a whole second T.
    {
        CapturedLog log;
        serve(replyFrame(0x0106, 999, 0));
    }
    int64_t t = clock->epochMillis() / 1000;
    int seconds = 0;
    while (heartbeats() == 0 && seconds < 20) {
        frames(100);
        ++seconds;
    }
    // Five seconds after the reply is not yet more than the interval, so the heartbeat leaves at
    // the sixth. Had the later heartbeat(1) taken effect, it would have left at the second.
    EXPECT_EQ(clock->epochMillis() / 1000 - t, 6);
}

TEST_F(SessionTest, ExpiryOnAConnectedSessionTimesOutASilentServer) {
    connect();
    std::vector<std::string> heard;
    listenToEnds(*session, owner, heard);
    std::vector<ErrorCode> codes;
    session->request(owner, Msg::plain, [&](const auto& result) { codes.push_back(result.errorCode); });
    frames(50);
    // Counted from the first request, this is 0.5 s, so the checks fall at 5.5 s and 10.5 s. The
    // second request leaves at 1.5 s: at the first check it is 4 s old and stays, while the first
    // is 5.5 s old and expires. The second check finds the other one 9 s old.
    session->setExpireInterval(5);  // checks every 5 s from here
    frames(100);
    session->request(owner, Msg::plain, [&](const auto& result) { codes.push_back(result.errorCode); });
    auto requests = sent();
    CapturedLog log;
    frames(500);
    EXPECT_EQ(codes, std::vector<ErrorCode>{SystemError::timeout});
    EXPECT_TRUE(log.contains("request:auth.plain is timeout"));
    EXPECT_EQ(heard, std::vector<std::string>{"EVENT_TIMEOUT"});
    frames(500);
    EXPECT_EQ(codes.size(), 2u);
    // A reply that comes afterwards is unmatched.
    serve(replyFrame(0x0106, requests[0].requestId, 0));
    EXPECT_EQ(codes.size(), 2u);
    EXPECT_TRUE(log.contains("has not matched"));
}

TEST_F(SessionTest, ResetForgetsCallbacksHoldsAndListenersButGoesOnReading) {
    connect();
    int calls = 0;
    session->request(owner, Msg::plain, [&](const auto&) { ++calls; });
    session->addEventListener(owner, Msg::onLeave, [&](const auto&) { ++calls; });
    session->freezeEvent(Msg::onFire);
    // Taking the request off the wire here also means that the empty check at the end sees only
    // what was sent after it.
    uint16_t requestId = sent().at(0).requestId;
    session->reset();
    EXPECT_TRUE(session->isConnected());
    CapturedLog log;
    serve(replyFrame(0x0106, requestId, 0) + pushFrame(0x0282, {0, 0, 0, 1}));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.contains("the response has not matched request[1]"));
    // The heartbeat cannot come back on this session.
    session->heartbeat(5);
    frames(300);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SessionTest, LostConnectionTellsCloseThenClosedAndResets) {
    connect();
    std::vector<std::string> heard;
    listenToEnds(*session, owner, heard);
    int calls = 0;
    session->request(owner, Msg::plain, [&](const auto&) { ++calls; });
    // The last bytes before the close are still read.
    wire->say(pushFrame(0x0283));
    bool bell = false;
    session->addEventListener(owner, Msg::onBell, [&](const auto&) { bell = true; });
    // The push is queued and no frame has run since, so one poll meets both the bytes and the
    // closed state. The bell must be dispatched before the loss resets the session, or its
    // listener would already be gone.
    wire->state = Connection::State::closed;
    frame();
    EXPECT_TRUE(bell);
    EXPECT_EQ(heard, (std::vector<std::string>{"SOCKET_TCP_CLOSE", "SOCKET_TCP_CLOSED"}));
    EXPECT_FALSE(session->isConnected());
    // The pending request is dropped without an answer: its callback hears neither a reply nor an
    // error code.
    EXPECT_EQ(calls, 0);
    // Reset: no listener is left.
    session->close();
    EXPECT_EQ(heard.size(), 2u);
}

// The length field counts the bytes after itself, and the message id alone takes two, so 0 and 1
// can belong to no frame. Where the next frame starts is then unknown, and the session gives the
// connection up instead of skipping ahead.
TEST_F(SessionTest, ALengthFieldBelowTwoEndsTheConnectionAsLost) {
    for (uint16_t length : {0, 1}) {
        SCOPED_TRACE(length);
        session = std::make_unique<Session>(std::make_unique<ScriptedConnection>(wire));
        session->registerAllProtos("pb/", catalogue);
        Spinner spinner;
        session->setRequestView(&spinner);
        // The Wire outlives the session and is still closed from the round before, so it is set
        // back before the new session connects.
        wire->state = Connection::State::idle;
        connect();
        std::vector<std::string> heard;
        listenToEnds(*session, owner, heard);
        int calls = 0;
        session->request(owner, Msg::plain, [&](const auto&) { ++calls; });
        session->addEventListener(owner, Msg::onBell, [&](const auto&) { ++calls; });
        uint16_t requestId = sent().at(0).requestId;
        // The bell before the broken frame rings; the reply behind it is never framed.
        Bytes broken;
        put16(broken, length);
        put16(broken, 0x0106);
        CapturedLog log;
        serve(pushFrame(0x0283) + broken + replyFrame(0x0106, requestId, 0));
        // The one call is the bell. A second would mean that the reply behind the broken frame had
        // reached the request's callback.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(log.contains(fmt::format("frame length[{}] is invalid", length)));
        EXPECT_EQ(heard, (std::vector<std::string>{"SOCKET_TCP_CLOSE", "SOCKET_TCP_CLOSED"}));
        EXPECT_FALSE(session->isConnected());
        EXPECT_EQ(wire->state, Connection::State::closed);
        EXPECT_FALSE(spinner.visible);
        frames(3);
        EXPECT_EQ(calls, 1);
    }

    // A listener of the loss that drops the session while the broken frame is being read.
    session = std::make_unique<Session>(std::make_unique<ScriptedConnection>(wire));
    session->registerAllProtos("pb/", catalogue);
    wire->state = Connection::State::idle;
    connect();
    // session.reset() is the unique_ptr's and destroys the Session; session->reset() only clears
    // it and keeps the connection. The tests below use both.
    session->addEventListener(owner, SessionEvent::closed, [&] { session.reset(); });
    CapturedLog log;
    serve(Bytes{0, 0, 0, 0} + pushFrame(0x0283));
    EXPECT_FALSE(session);
    frames(3);
}

TEST_F(SessionTest, LocalCloseTellsOnlyClose) {
    connect();
    std::vector<std::string> heard;
    listenToEnds(*session, owner, heard);
    session->close();
    // No frame runs in between, so the event is told from inside close() itself. Closed is kept
    // for a connection that ended without the session asking.
    EXPECT_EQ(heard, std::vector<std::string>{"SOCKET_TCP_CLOSE"});
    EXPECT_FALSE(session->isConnected());
    EXPECT_EQ(wire->state, Connection::State::closed);
}

TEST_F(SessionTest, CallbacksMayResetOrDropTheSessionMidDispatch) {
    connect();
    // A reply callback that drops the session, with more frames behind it in the same chunk.
    int later = 0;
    session->request(owner, Msg::plain, [&](const auto&) { session.reset(); });
    session->request(owner, Msg::plain, [&](const auto&) { ++later; });
    auto requests = sent();
    session->setRequestCallback([&](const MessageDef&, ErrorCode) { ++later; });
    serve(replyFrame(0x0106, requests[0].requestId, 0) + replyFrame(0x0106, requests[1].requestId, 0));
    EXPECT_FALSE(session);
    // Covers two paths: the second reply's callback, and the request callback, which must not run
    // even for the reply whose own callback dropped the session.
    EXPECT_EQ(later, 0);
    // The engine outlives the session, so its timers keep running; these polls would reach the
    // destroyed object if its timer had stayed behind.
    frames(3);

    // A listener that resets the session: the next listener of the same push is not called.
    session = std::make_unique<Session>(std::make_unique<ScriptedConnection>(wire));
    session->registerAllProtos("pb/", catalogue);
    wire->state = Connection::State::idle;
    connect();
    int second = 0;
    session->addEventListener(owner, Msg::onBell, [&](const auto&) { session->reset(); });
    session->addEventListener(owner, Msg::onBell, [&](const auto&) { ++second; });
    serve(pushFrame(0x0283) + pushFrame(0x0283));
    // The second push in the chunk finds no listener either, since the reset removed them all, yet
    // the connection stays open.
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(session->isConnected());

    // A listener of the lost connection that drops the session.
    session->addEventListener(owner, SessionEvent::close, [&] { session.reset(); });
    // The session goes at close, the first of the two events of a loss, so the code telling them
    // must stop before closed and the reset that follow.
    wire->state = Connection::State::closed;
    frame();
    EXPECT_FALSE(session);
    frames(3);
}

TEST_F(SessionTest, UnfreezeReplayStopsWhenAListenerDropsTheSession) {
    connect();
    int heard = 0;
    session->addEventListener(owner, Msg::onBell, [&](const auto&) {
        ++heard;
        session.reset();
    });
    session->freezeEvent(Msg::onBell);
    serve(pushFrame(0x0283) + pushFrame(0x0283));
    session->unfreezeEvent(Msg::onBell);
    // Both bells were held, and unfreezeEvent replays them before it returns, with no frame
    // needed. The first destroys the session whose method is still running, so the replay may not
    // go on to the second.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(session);
}

TEST_F(SessionTest, RegistrationNeedsEveryFileAndEveryBodyType) {
    Session fresh(std::make_unique<ScriptedConnection>(wire));
    Catalogue missingFile = testCatalogue();
    missingFile.addFile("gone.pb");
    // The inner catch checks the text and rethrows, so that EXPECT_THROW still sees the type; if
    // nothing is thrown, EXPECT_THROW itself fails.
    EXPECT_THROW(
        {
            try {
                fresh.registerAllProtos("pb/", missingFile);
            } catch (const ProgramError& e) {
                EXPECT_STREQ(e.what(), "pb file[pb/gone.pb] is invalid");
                throw;
            }
        },
        ProgramError);

    // catch_fish.pb without the fire body.
    writeDescriptorSet(root / "pb", "catch_fish.pb", {auth::ServerTime::descriptor()});
    // The fixture's own session registered before the file was replaced, so only this new
    // registration meets the gap. The text names both the absent type and the message that needs
    // it.
    EXPECT_THROW(
        {
            try {
                fresh.registerAllProtos("pb/", testCatalogue());
            } catch (const ProgramError& e) {
                EXPECT_STREQ(e.what(), "proto type[catch_fish.FireInfo] of catch_fish.onFire is in no pb file");
                throw;
            }
        },
        ProgramError);

    std::filesystem::create_directories(root / "broken");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the registration reads it.
    std::ofstream(root / "broken" / "auth.pb") << "not a descriptor set";
    EXPECT_THROW(fresh.registerAllProtos("broken", testCatalogue()), ProgramError);
}

}  // namespace ondavel::test
