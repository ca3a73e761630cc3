#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/views/view_base.h"
#include "app/views/view_name.h"
#include "devserver/dev_server.h"
#include "devserver/role_record.h"
#include "lib/http/http_client.h"
#include "lib/session/session.h"
#include "support/app/app_fixture.h"

namespace ondavel::test {

// A window that is only its parameters, standing in for one that a test opens by name and does not look at.
template <class Params>
class StandInView : public ViewBase {
public:
    explicit StandInView(const Params& given) : params(given) {}
    Params params;
};

// The application with a role logged in on the local server, which runs in this process on the fixture's manual
// clock and talks over real loopback sockets. The session is the application's, so controllers send on it.
class ServerTest : public ::testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;
    // Signs up an account, logs it in on the game server and creates its role.
    void SetUp() override;

    // Steps frames of the session's poll interval, polling the server between them, until `done` holds; false only on
    // a hang. With `realPace`, game time goes no faster than the wall clock (for waits on another thread: the name
    // lookup of a connection, the web server).
    bool pumpUntil(const std::function<bool()>& done, bool realPace = false);
    // Waits for the answer to a request sent now: the server answers in order, so whatever it sent before (replies
    // and pushes) has arrived too.
    void roundTrip();
    // Moves the clock by `seconds` in steps of `step`, polling the server.
    void advance(double seconds, double step = 0.25);

    // Another player on the same server, logged in on a connection of its own (not the application's) as a new
    // role named `nickname`.
    struct OtherPlayer {
        std::unique_ptr<Session> session;
        int32_t roleId = 0;
    };
    OtherPlayer joinOther(const std::string& account, const std::string& nickname);

    // Pushes from the server to this role.
    void toRole(const std::function<void(GameClient&)>& fn) { server.toRole(roleId, fn); }
    RoleRecord& serverRole();

    // Opens `name` as a stand-in that keeps its parameters.
    template <class Params>
    void standIn(const ViewName<Params>& name) {
        fixture.app().views().substitute<StandInView<Params>>(name);
    }
    // The parameters `name` was opened with, when it is open.
    template <class Params>
    const Params* opened(const ViewName<Params>& name) {
        auto* view = dynamic_cast<StandInView<Params>*>(fixture.viewMgr().getViewByName(name));
        return view && !view->closed() ? &view->params : nullptr;
    }

    AppFixture fixture;
    ManualClock& clock;
    DevServer server;
    int32_t roleId = 0;

private:
    // Logs `account` in on `live` and creates its role; its id, or 0 after a failure.
    int32_t logIn(Session& live, const std::string& account, const std::string& nickname);

    HttpClient _http;
    Lifetime _owner;
};

}  // namespace ondavel::test
