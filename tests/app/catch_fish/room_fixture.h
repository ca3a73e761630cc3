#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/role_ctrl.h"
#include "app/messages/message_catalogue.h"
#include "lib/session/frames.h"
#include "lib/session/scripted_connection.h"
#include "support/app/app_fixture.h"

namespace ondavel::test {

// The application with the own role logged in as SELF on a session whose server the test plays.
class RoomFixture : public ::testing::Test {
public:
    static constexpr int32_t SELF = 7;

protected:
    RoomFixture() {
        auto owned = std::make_unique<Session>(std::make_unique<ScriptedConnection>(wire));
        owned->registerAllProtos("pb/", catalogue());
        owned->connect("game.test", 7000, owner, [](ConnectResult) {});
        fixture.app().setSession(std::move(owned));
        frame();
        ctrls().get<RoleCtrl>().getModel().setRoleId(SELF);
    }

    void frame(double dt = Session::pollInterval) {
        fixture.clock()->advance(dt);
        fixture.engine().step(dt);
    }
    // The device clock now, in seconds.
    double deviceNow() { return static_cast<double>(fixture.clock()->epochMillis()) / 1000.0; }
    // What the server says arrives at the next frame.
    void serve(const Bytes& bytes) {
        wire->say(bytes);
        frame();
    }
    std::vector<SentRequest> sent() { return takeRequests(wire->sent); }

    AppFixture fixture;
    std::shared_ptr<Wire> wire = std::make_shared<Wire>();
    Lifetime owner;
};

}  // namespace ondavel::test
