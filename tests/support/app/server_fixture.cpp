/*
 * Logs a role in on a local server and moves server and application forward together. SetUp gives
 * the application a session and passes it to logIn, which registers and logs in over the web,
 * connects to the game port and creates the role; joinOther takes the same path with a session of
 * its own. Waiting goes through pumpUntil, whose frames poll the server, move the manual clock and
 * step the engine.
 */
#include "support/app/server_fixture.h"

#include <optional>

#include "app/app.h"
#include "app/messages/m_auth.h"
#include "app/messages/message_catalogue.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/io/file_system.h"
#include "lib/http/api_reply.h"
#include "proto/auth.pb.h"
#include "support/paths.h"
#include "support/real_wait.h"

namespace ondavel::test {
namespace {

constexpr const char* ACCOUNT = "player1";
constexpr const char* PASSWORD = "sea-breeze";

// Registration and login send the same fields and differ only in `method`.
FormFields accountForm(const std::string& method, const std::string& account) {
    return {{"method", method},       {"pid", "2"},     {"sign", "0"}, {"channel_id", "0"}, {"sid", "1"},
            {"accountName", account}, {"pwd", PASSWORD}};
}

}  // namespace

// Members are built in declaration order: the fixture first, because the server is given the clock
// that the fixture owns.
ServerTest::ServerTest()
    : clock(*fixture.clock()), server({.settingsFile = scratchDir() / "global.json", .resourceDir = resDir()}, clock) {
    fixture.engine().files().setWritablePath(scratchDir());
    server.start();
}

void ServerTest::SetUp() {
    auto session = std::make_unique<Session>();
    // Taken before the move: the application then owns the session, but the object itself stays
    // where it is.
    Session& live = *session;
    fixture.app().setSession(std::move(session));
    roleId = logIn(live, ACCOUNT, "Marlin");
    ASSERT_NE(roleId, 0);
}

ServerTest::OtherPlayer ServerTest::joinOther(const std::string& account, const std::string& nickname) {
    OtherPlayer other{.session = std::make_unique<Session>()};
    other.roleId = logIn(*other.session, account, nickname);
    EXPECT_NE(other.roleId, 0);
    return other;
}

int32_t ServerTest::logIn(Session& live, const std::string& account, const std::string& nickname) {
    std::optional<ApiReply> login;
    // The outcome rests on the second call alone, so a refused registration does no harm as long
    // as the login succeeds.
    for (const char* method : {"register", "login"}) {
        std::optional<HttpResponse> response;
        _http.postForm(_owner, server.webBase() + "api.php", accountForm(method, account),
                       [&](const HttpResponse& r) { response = r; });
        // The web server answers from its own thread: wait at a real pace, or the manual clock would run the
        // client's time limits out before a busy machine lets that thread answer.
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }, true));
        // Without this, a failed login would pass on the registration's reply.
        login.reset();
        if (response && response->ok()) login = ApiReply::parse(response->body);
    }
    if (!login || login->errorCode != 0) {
        ADD_FAILURE() << "the web login of " << account << " failed";
        return 0;
    }

    live.registerAllProtos("pb/", catalogue());
    std::optional<ConnectResult> connected;
    live.connect("127.0.0.1", server.gamePort(), _owner, [&](ConnectResult result) { connected = result; });
    if (!pumpUntil([&] { return connected.has_value(); }, true) || connected != ConnectResult::connected) {
        ADD_FAILURE() << "the connection of " << account << " failed";
        return 0;
    }

    auth::LoginRequest request;
    request.set_uid(account);
    // The time and token come from the web reply, which is why the web login has to precede this
    // request.
    request.set_sign_time(login->data["time"].get<int64_t>());
    request.set_token(login->data["token"].get<std::string>());
    bool loggedIn = false;
    // A refused login leaves the flag false, so the wait runs to its limit and the failure is
    // reported there.
    live.request(_owner, M_Auth::login, request,
                 [&](const RequestResult<auth::LoginResponse>& result) { loggedIn = result.ok(); });
    EXPECT_TRUE(pumpUntil([&] { return loggedIn; }));
    auth::CreateRoleInfo role;
    role.set_nickname(nickname);
    role.set_avatar(1);
    // Stays 0 when the role is refused, which is also the value callers take as failure.
    int32_t created = 0;
    live.request(_owner, M_Auth::createRole, role, [&](const RequestResult<auth::LoginResponse>& result) {
        if (result.ok()) created = result.data->role_id();
    });
    EXPECT_TRUE(pumpUntil([&] { return created != 0; }));
    return created;
}

// The body runs before any member is destroyed, so the server stops while the application and the
// clock still exist.
ServerTest::~ServerTest() {
    server.stop();
}

bool ServerTest::pumpUntil(const std::function<bool()>& done, bool realPace) {
    // The server goes first, so that what it sends can reach the engine's step in the same frame.
    const auto frame = [this](double dt) {
        server.poll();
        clock.advance(dt);
        fixture.engine().step(dt);
    };
    if (realPace) return test::waitPaced(done, Session::pollInterval, frame);
    return test::waitUntil(done, [&] { frame(Session::pollInterval); });
}

void ServerTest::roundTrip() {
    bool answered = false;
    // Any result counts, an error too, since only its arrival matters.
    fixture.app().session().request(_owner, M_Auth::heartbeat, [&](const RequestResult<NoBody>&) { answered = true; },
                                    {.showView = false});
    EXPECT_TRUE(pumpUntil([&] { return answered; }));
}

void ServerTest::advance(double seconds, double step) {
    // The margin absorbs rounding: ten steps of 0.1 add up to just under 1 and would otherwise
    // cost an eleventh. A span that is no multiple of `step` is rounded up, so 0.6 in steps of
    // 0.25 moves 0.75.
    for (double done = 0; done < seconds - 1e-9; done += step) {
        server.poll();
        clock.advance(step);
        fixture.engine().step(step);
    }
}

RoleRecord& ServerTest::serverRole() {
    RoleRecord* role = server.state().roles().find(roleId);
    EXPECT_NE(role, nullptr);
    return *role;
}

}  // namespace ondavel::test
