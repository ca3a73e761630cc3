/*
 * Checks that a controller's requests and push listeners go through the app's current session and
 * fall silent once the controllers are reset. A small controller counts the replies and pushes it
 * hears, while the test plays the server by feeding frames into the session. The session must be
 * given to the app before the first controller is made, because making one without a session
 * throws.
 */
#include "app/ctrls/ctrl_base.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "lib/session/session_fixture.h"

namespace ondavel {
namespace {

struct PurseModel : ModelBase {};

// Asks for the server time and hears fire pushes, as a feature controller does.
class ClockCtrl : public Ctrl<PurseModel> {
public:
    static constexpr std::string_view KEY = "clock";
    ClockCtrl() {
        // Registered while the controller is being made, so the session has to be in place by
        // then.
        addEvent(test::Msg::onFire, [this](const ServerEvent<catch_fish::FireInfo>&) { ++pushes; });
    }
    void ask() {
        request(test::Msg::serverTime, [this](const RequestResult<auth::ServerTime>& result) {
            if (result.ok()) ++replies;
        });
    }
    int pushes = 0;
    int replies = 0;
};

class CtrlBaseTest : public test::SessionTest {
protected:
    CtrlBaseTest() {
        connect();
        // The app owns the session from here on; tests reach it through current().
        app.setSession(std::move(session));
    }
    Session& current() { return app.session(); }
    App app;
};

}  // namespace

TEST_F(CtrlBaseTest, RequestsAndPushesGoThroughTheCurrentSessionUntilReset) {
    auto& ctrl = ctrls().get<ClockCtrl>();
    int others = 0;
    current().addEventListener(owner, test::Msg::onFire,
                               Session::PushListener<catch_fish::FireInfo>([&](const auto&) { ++others; }));
    // The reply must carry the request id that was really sent, so the test reads it from the sent
    // frames before it answers.
    ctrl.ask();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1U);
    serve(test::replyFrame(test::Msg::serverTime.id, requests[0].requestId, 0));
    serve(test::pushFrame(test::Msg::onFire.id, test::bytesOf(catch_fish::FireInfo())));
    EXPECT_EQ(ctrl.replies, 1);
    EXPECT_EQ(ctrl.pushes, 1);

    ctrl.ask();
    requests = sent();
    // Reset while the second request is still waiting, so the late reply below arrives for a
    // controller that no longer listens.
    ctrls().reset();  // the controller lives on to the end of this frame, deaf
    serve(test::replyFrame(test::Msg::serverTime.id, requests.back().requestId, 0));
    serve(test::pushFrame(test::Msg::onFire.id, test::bytesOf(catch_fish::FireInfo())));
    // One for each of the two pushes. The second reached this listener although the reset had
    // removed the controller's own.
    EXPECT_EQ(others, 2);  // others' listeners on the same push stay
}

TEST_F(CtrlBaseTest, NoSessionIsAProgrammingError) {
    app.setSession(nullptr);
    EXPECT_FALSE(app.hasSession());
    EXPECT_THROW(ctrls().get<ClockCtrl>(), ProgramError);
}

}  // namespace ondavel
