#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/messages/m_auth.h"
#include "app/messages/message_catalogue.h"
#include "devserver/dev_server.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/http/api_reply.h"
#include "lib/http/http_client.h"
#include "lib/http/web_api.h"
#include "lib/http/web_api_feedback.h"
#include "lib/session/session.h"
#include "proto/auth.pb.h"
#include "support/paths.h"
#include "support/real_wait.h"

namespace ondavel::test {

// The tips and spinner counts that web API calls leave.
class Feedback final : public WebApiFeedback {
public:
    void showRequest() override { ++shown; }
    void hideRequest() override { ++hidden; }
    // The tips arrive as their text keys.
    void showTip(const std::string& text) override { tips.push_back(text); }

    int shown = 0;
    int hidden = 0;
    std::vector<std::string> tips;
};

// The local server, started in this process on the engine's manual clock, and the client's own HTTP client, web
// API and sessions talking to it over real loopback sockets.
class DevServerTest : public ::testing::Test {
protected:
    // The server reads the client's tables from `resourceDir` and seats `robots` in its public rooms.
    explicit DevServerTest(const std::filesystem::path& resourceDir = RESOURCE_DIR, int robots = 0)
        : server({.settingsFile = scratchDir() / "global.json", .resourceDir = resourceDir, .robots = robots}, *clock) {
        engine.files().addSearchPath(RESOURCE_DIR);
        server.start();
        api = makeApi(server.apiKey());
    }

    // Steps frames of `dt`, polling the server between them, until `done` holds. Web calls move in frames of no
    // time, as the manual clock stands still while loopback bytes move; a session reads its socket only on its
    // poll timer, so its exchanges take frames of that period. False when that takes far longer than loopback ever
    // does.
    bool pumpUntil(const std::function<bool()>& done, double dt = 0) {
        return test::waitUntil(done, [&] {
            server.poll();
            clock->advance(dt);
            engine.step(dt);
        });
    }

    // The web API as the client builds it, signing with `key`.
    std::unique_ptr<WebApi> makeApi(const std::string& key) {
        return std::make_unique<WebApi>(
            http, WebApiSettings{.shopUrl = server.webBase() + "api.php", .pid = 1, .channelId = 0, .apiKey = key},
            feedback, [](std::string_view textKey) { return std::string(textKey); });
    }

    // Posts `form` to the web API and reads the reply, whatever its code.
    std::optional<ApiReply> post(const FormFields& form) {
        std::optional<HttpResponse> response;
        http.postForm(owner, server.webBase() + "api.php", form, [&](const HttpResponse& r) { response = r; });
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }));
        if (!response || !response->ok()) return std::nullopt;
        return ApiReply::parse(response->body);
    }
    // Posts `call` signed as the client signs it.
    std::optional<ApiReply> call(const WebApiCall& call) { return post(api->envelope(call)); }

    // The form that the login screen posts for an account login or a registration.
    static FormFields accountForm(const std::string& method, const std::string& account, const std::string& password) {
        return {{"method", method},       {"pid", "2"},     {"sign", "0"}, {"channel_id", "0"}, {"sid", "1"},
                {"accountName", account}, {"pwd", password}};
    }
    // Registers `account` and logs it in: the login's data, with its token.
    nlohmann::json signUp(const std::string& account, const std::string& password) {
        auto registered = post(accountForm("register", account, password));
        EXPECT_TRUE(registered && registered->errorCode == 0);
        auto login = post(accountForm("login", account, password));
        EXPECT_TRUE(login && login->errorCode == 0);
        return login ? login->data : nlohmann::json();
    }

    // A session connected to the game server, with the built descriptor files registered.
    std::unique_ptr<Session> connect() {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        std::optional<ConnectResult> connected;
        session->connect("127.0.0.1", server.gamePort(), owner, [&](ConnectResult result) { connected = result; });
        EXPECT_TRUE(pumpUntil([&] { return connected.has_value(); }, Session::pollInterval));
        EXPECT_EQ(connected, ConnectResult::connected);
        return session;
    }
    // Registers `account`, logs it in on `session` and makes its role, named `nickname`: the role's id (0 when any
    // step failed).
    int32_t playAs(Session& session, const std::string& account, const std::string& nickname, int32_t avatar = 1) {
        EXPECT_TRUE(logInAs(session, account, signUp(account, "pass-word")).ok());
        auth::CreateRoleInfo create;
        create.set_nickname(nickname);
        create.set_avatar(avatar);
        return ask(session, M_Auth::createRole, create).data.value_or(auth::LoginResponse()).role_id();
    }
    // Logs `account` in on the game server with the web login's `auth` reply (its time and token).
    RequestResult<auth::LoginResponse> logInAs(Session& session, const std::string& account, nlohmann::json auth) {
        auth::LoginRequest login;
        login.set_uid(account);
        login.set_sign_time(auth["time"].get<int64_t>());
        login.set_token(auth["token"].get<std::string>());
        return ask(session, M_Auth::login, login);
    }
    // Sends one request and waits for its answer; a request that gets none comes back as a time-out.
    template <class Req, class Resp>
    RequestResult<Resp> ask(Session& session, Request<Req, Resp> message, const std::type_identity_t<Req>& body = {}) {
        std::optional<RequestResult<Resp>> result;
        session.request(owner, message, body, [&](const RequestResult<Resp>& r) { result = r; });
        EXPECT_TRUE(pumpUntil([&] { return result.has_value(); }, Session::pollInterval));
        return result.value_or(RequestResult<Resp>{.errorCode = SystemError::timeout});
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{{.clock = clock}};
    DevServer server;
    HttpClient http;
    Lifetime owner;
    Feedback feedback;
    std::unique_ptr<WebApi> api;
};

}  // namespace ondavel::test
