// Pushes: listeners, holds and their replay.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session_fixture.h"
#include "support/logged_errors.h"

namespace ondavel::test {
namespace {

// Only the angle is set. 0x0281 is the id of Msg::onFire, so fire(2) reaches the fixture's
// listener and is recorded as "A2".
Bytes fire(float angle) {
    catch_fish::FireInfo info;
    info.set_fire_angle(angle);
    return pushFrame(0x0281, bytesOf(info));
}

// The body is a big-endian int32 whose upper three bytes are zero, so leave(7) decodes to 7 and
// any uint8_t stays positive.
Bytes leave(uint8_t roleId) {
    return pushFrame(0x0282, {0, 0, 0, roleId});
}

}  // namespace

// Both listeners write to the same list, so got shows the order across messages as well as within
// one. They are registered in the constructor and therefore run before any listener a test adds
// for the same message.
class SessionPushTest : public SessionTest {
protected:
    SessionPushTest() {
        connect();
        session->addEventListener(owner, Msg::onFire, [this](const ServerEvent<catch_fish::FireInfo>& event) {
            EXPECT_EQ(event.name, "CATCH_FISH.ONFIRE");
            got.push_back(event.data ? fmt::format("A{}", event.data->fire_angle()) : "A-");
        });
        session->addEventListener(owner, Msg::onLeave, [this](const ServerEvent<int32_t>& event) {
            got.push_back(event.data ? fmt::format("B{}", *event.data) : "B-");
        });
    }

    std::vector<std::string> got;
};

TEST_F(SessionPushTest, DeliversDecodedBodiesToTheirListeners) {
    // All four frames arrive in one chunk. The last body has two bytes where an int32 needs four.
    serve(fire(1) + leave(7) + pushFrame(0x0281) + pushFrame(0x0282, {0, 1}));
    // A push without a body, or with one that does not decode, comes without data.
    EXPECT_EQ(got, (std::vector<std::string>{"A1", "B7", "A-", "B-"}));
}

TEST_F(SessionPushTest, ReplaysHeldPushesMessageByMessageInUnfreezeOrder) {
    session->freezeEvent(Msg::onFire);
    session->freezeEvent(Msg::onLeave);
    // These arrive as A1, B1, A2, A-. Each unfreeze replays only its own message, so the expected
    // list is grouped by message and not by arrival. The push without a body is held like the
    // others.
    serve(fire(1) + leave(1) + fire(2) + pushFrame(0x0281));
    EXPECT_TRUE(got.empty());
    session->unfreezeEvent(Msg::onFire);
    session->unfreezeEvent(Msg::onLeave);
    EXPECT_EQ(got, (std::vector<std::string>{"A1", "A2", "A-", "B1"}));
    // The hold is over.
    got.clear();
    serve(fire(3));
    EXPECT_EQ(got, (std::vector<std::string>{"A3"}));
}

TEST_F(SessionPushTest, KeepLastHoldsOnlyTheLatestAndClearDropsEverything) {
    // With true, each new push replaces the held one, so of 1, 2 and 3 only 3 is left to replay.
    session->freezeEvent(Msg::onFire, true);
    serve(fire(1) + fire(2) + fire(3));
    session->unfreezeEvent(Msg::onFire);
    EXPECT_EQ(got, (std::vector<std::string>{"A3"}));

    got.clear();
    session->freezeEvent(Msg::onFire);
    serve(fire(4));
    // Here true discards the held fire(4) instead of replaying it. The hold still ends, as fire(5)
    // is delivered directly.
    session->unfreezeEvent(Msg::onFire, true);
    serve(fire(5));
    EXPECT_EQ(got, (std::vector<std::string>{"A5"}));
}

TEST_F(SessionPushTest, ListenerThatFreezesDuringReplayStartsAFreshHold) {
    session->freezeEvent(Msg::onFire);
    serve(fire(1) + fire(2));
    bool frozeAgain = false;
    // The flag limits this to one freeze, made while A1 is replayed. Without it the final replay
    // of A3 would freeze the message again.
    session->addEventListener(owner, Msg::onFire, [&](const auto&) {
        if (!frozeAgain) session->freezeEvent(Msg::onFire);
        frozeAgain = true;
    });
    session->unfreezeEvent(Msg::onFire);
    EXPECT_EQ(got, (std::vector<std::string>{"A1", "A2"}));  // the replay runs to its end
    // The hold begun during the replay catches this push, so the count stays at two until the
    // second unfreeze.
    serve(fire(3));
    EXPECT_EQ(got.size(), 2u);
    session->unfreezeEvent(Msg::onFire);
    EXPECT_EQ(got.back(), "A3");
}

TEST_F(SessionPushTest, ThrowingListenerStopsNeitherTheOthersNorTheNextFrame) {
    // Registered between the fixture's listener and "second", so the test sees that listeners on
    // both sides of the throw run.
    session->addEventListener(owner, Msg::onFire, [](const auto&) { throw std::runtime_error("broken window"); });
    session->addEventListener(owner, Msg::onFire, [this](const auto&) { got.push_back("second"); });
    ExpectLoggedErrors errors;
    serve(fire(1) + leave(2));
    EXPECT_EQ(got, (std::vector<std::string>{"A1", "second", "B2"}));
    EXPECT_TRUE(errors.contains("broken window"));
}

TEST_F(SessionPushTest, RemovesListenersByHandleByMessageAndByOwner) {
    auto handle = session->addEventListener(owner, Msg::onLeave, [this](const auto&) { got.push_back("extra"); });
    session->removeEventListener(handle);
    session->removeEventListener(handle + 100);  // unknown: ignored
    {
        // The lifetime ends with the block and takes its listener along, without a call to remove
        // it.
        Lifetime view;
        session->addEventListener(view, Msg::onLeave, [this](const auto&) { got.push_back("view"); });
    }
    serve(leave(1));
    EXPECT_EQ(got, (std::vector<std::string>{"B1"}));
    // Removes the fixture's own onLeave listener too, while onFire keeps its listener: A2 still
    // comes and B2 does not.
    session->removeEventListenersByEvent(Msg::onLeave);
    serve(fire(2) + leave(2));
    EXPECT_EQ(got, (std::vector<std::string>{"B1", "A2"}));
}

TEST_F(SessionPushTest, ListeningToWhatTheCatalogueLacksIsAProgramError) {
    {
        ExpectLoggedErrors errors;
        // The inner try checks the text and throws again, so that EXPECT_THROW can check the type
        // as well.
        EXPECT_THROW(
            {
                try {
                    session->addEventListener(owner, Push<int32_t>{0x0999}, [](const auto&) {});
                } catch (const ProgramError& e) {
                    EXPECT_STREQ(e.what(), "event is invalid.");
                    throw;
                }
            },
            ProgramError);
        EXPECT_TRUE(errors.contains("id[0x999] of proto is invalid"));
        // Unlike adding a listener, freezing an unknown message throws nothing and only logs.
        session->freezeEvent(Push<int32_t>{0x0999});
        EXPECT_TRUE(errors.contains("freezeEvent,protoId[0x999] is invalid"));
    }
    // A handle with another body than the catalogue's, or no listener at all.
    EXPECT_THROW(session->addEventListener(owner, Push<int64_t>{0x0282}, [](const auto&) {}), ProgramError);
    EXPECT_THROW(session->addEventListener(owner, Msg::onLeave, nullptr), ProgramError);
}

}  // namespace ondavel::test
