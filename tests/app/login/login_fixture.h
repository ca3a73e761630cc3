#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/login/server_list_view_name.h"
#include "engine/io/preferences.h"
#include "lib/http/http_client.h"
#include "lib/http/local_server.h"
#include "lib/session/frames.h"
#include "lib/session/scripted_connection.h"
#include "support/app/app_fixture.h"

namespace ondavel::test {

// The web API on loopback: both endpoints (".../auth/api.php" and ".../shop/api.php") answer each method from a
// script, and every form that arrives is kept.
class WebPeer {
public:
    struct Form {
        std::string path;
        // As sent, for the order of the fields.
        std::string body;
        std::map<std::string, std::string> fields;
        bool has(const std::string& name) const { return fields.count(name) != 0; }
        const std::string& operator[](const std::string& name) const { return fields.at(name); }
    };
    struct Answer {
        std::string body;
        int status = 200;
    };

    WebPeer();
    std::string authUrl() const { return _server.url("/auth/api.php"); }
    std::string shopUrl() const { return _server.url("/shop/api.php"); }

    // The calls of `method` get `answer` from now on; a method never scripted gets success with an empty record.
    void answer(const std::string& method, Answer answer);
    // Every form that arrived for `method`, oldest first.
    std::vector<Form> forms(const std::string& method) const;
    std::size_t count() const;

private:
    void serve(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex _mutex;
    std::vector<Form> _forms;
    std::map<std::string, Answer> _script;
    LocalServer _server;
};

// The stand-ins of the login windows, which another feature builds.
class StubView : public ViewBase {};
class ServerListStub : public ViewBase {
public:
    explicit ServerListStub(const ServerListViewParams& params) : params(params) {}
    ServerListViewParams params;
};

// The role that the login handed over to the game flow, which keeps it in the role model; 0 before.
inline int32_t handedRole() {
    return ctrls().has<RoleCtrl>() ? ctrls().get<RoleCtrl>().getModel().getRoleId() : 0;
}

// The application on a manual clock with the web API on loopback, each game-server session on a scripted wire and
// the login windows as stand-ins. The writable folder is a fresh one.
class LoginTest : public ::testing::Test {
protected:
    LoginTest();
    ~LoginTest() override;

    LoginCtrl& login() { return ctrls().get<LoginCtrl>(); }
    LoginModel& model() { return login().getModel(); }

    // Steps frames of no time until `done` holds, as the clock stands still while loopback bytes move; false after
    // far longer than loopback ever takes.
    bool pumpUntil(const std::function<bool()>& done);
    // Until the web requests sent so far are all answered.
    bool pumpWeb();
    // Frames of `dt` seconds, the clock moving with them.
    void frames(int count, double dt = 0.01);

    // The wire of the latest session; the test plays the game server on it.
    Wire& wire();
    std::size_t sessionCount() const { return _wires.size(); }
    std::vector<SentRequest> sent() { return takeRequests(wire().sent); }
    // The server says `bytes`, and the session reads them.
    void serve(const Bytes& bytes);

    // The texts of the tips on screen, oldest first.
    std::vector<std::string> tips();
    bool hasTip(const std::string& text);
    // The message box of that name, if open.
    AlertView* box(std::string_view name);
    ServerListStub* serverList();
    // Taps the button of an open box.
    void press(AlertView& box, std::string_view button);

    // A web login reply's body.
    static std::string loginReply(const std::string& servers, const std::string& account = "acc_srv");
    static std::string server(int sid, bool open, int64_t openTime = 0);

    // Logs in by account through one open server and answers the game-server login with `roleId`.
    void loginToRole(int32_t roleId);

    AppFixture app;
    WebPeer web;

private:
    std::vector<std::shared_ptr<Wire>> _wires;
};

}  // namespace ondavel::test
