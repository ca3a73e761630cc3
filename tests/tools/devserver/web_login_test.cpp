/*
 * Tests the server's web API on the way to the game: registering and logging in, refusing wrong
 * passwords and signatures, answering the other methods, and keeping secrets out of the log.
 * call() takes a method with its fields and post() a finished form, and both give back the parsed
 * reply, whose errorCode tells the outcomes apart. Where a refusal is tested through the client's
 * web API, its callback does not run, so the test pumps until the request spinner is hidden. An
 * account has to be registered, by form or by signUp(), before a login can succeed.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "app/messages/m_auth.h"
#include "dev_server_fixture.h"
#include "engine/core/log.h"
#include "proto/auth.pb.h"

namespace ondavel::test {
namespace {

using Json = nlohmann::json;

TEST_F(DevServerTest, AnUnknownAccountIsToldToRegisterThenLogsIn) {
    // The same login is sent three times: refused before the registration, accepted after it, and
    // accepted again with a new token.
    WebApiCall login{.method = "login", .fields = {{"accountName", "ann"}, {"pwd", "secret1"}}};
    auto first = call(login);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->errorCode, 1003);

    // The registration the client then sends, in the login screen's fixed form: answered without servers.
    auto registered = post(accountForm("register", "ann", "secret1"));
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->errorCode, 0);
    EXPECT_EQ(registered->data, (Json{{"accountName", "ann"}}));
    // The name is taken by now, so even another password gets 101. The login below shows that the
    // first password still holds.
    EXPECT_EQ(post(accountForm("register", "ann", "other12"))->errorCode, 101);

    auto second = call(login);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->errorCode, 0);
    const Json& auth = second->data;
    EXPECT_EQ(auth["accountName"], "ann");
    // Whole seconds, cut from milliseconds: 1700000000123 becomes 1700000000.
    EXPECT_EQ(auth["time"], clock->epochMillis() / 1000);
    EXPECT_TRUE(std::regex_match(auth["token"].get<std::string>(), std::regex("[0-9a-f]{32}")));
    // Asserted before the loop, which would check nothing on an empty list.
    ASSERT_EQ(auth["serverList"].size(), 2u);
    for (const Json& entry : auth["serverList"]) {
        EXPECT_EQ(entry["addr"], "127.0.0.1");
        // Both entries lead to the one game port of this server.
        EXPECT_EQ(entry["port"], server.gamePort());
        EXPECT_EQ(entry["allowStatus"], true);
    }
    // Each login gives a fresh token.
    EXPECT_NE(call(login)->data["token"], auth["token"]);
}

TEST_F(DevServerTest, AWrongPasswordIsRefusedWithItsTip) {
    // The account must exist, or the login would get the 1003 of an unknown name instead of the
    // 1004 of a wrong password.
    signUp("bob", "right-one");
    bool called = false;
    api->request(owner, {.method = "login", .fields = {{"accountName", "bob"}, {"pwd", "wrong-one"}}},
                 [&](const Json&) { called = true; });
    ASSERT_TRUE(pumpUntil([&] { return feedback.hidden == 1; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(feedback.tips, std::vector<std::string>{"LOGIN_PASSWORD_ERROR"});
    // The client's web API shows only the tip, so the code itself is read by posting the form
    // directly.
    EXPECT_EQ(post(accountForm("login", "bob", "wrong-one"))->errorCode, 1004);
}

TEST_F(DevServerTest, RefusesABadSignature) {
    // Signed with another key, the client's web API shows the tip of an invalid argument.
    auto forged = makeApi("not the key of this run!");
    bool called = false;
    forged->request(owner, {.method = "getNoticeInfo"}, [&](const Json&) { called = true; });
    ASSERT_TRUE(pumpUntil([&] { return feedback.hidden == 1; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(feedback.tips, std::vector<std::string>{"INVALID_ARG"});

    FormFields good = api->envelope({.method = "getSwitchStatus"});
    // The untouched form is accepted, so the refusal of its altered copy below comes from the
    // change alone.
    EXPECT_EQ(post(good)->errorCode, 0);
    FormFields otherProduct = good;
    // Changed after signing, so the signature was made for other contents.
    otherProduct.set("pid", "2");
    // The plain form that serves for registering and logging in is not enough for another method.
    FormFields unsigned_ = accountForm("getSwitchStatus", "", "");
    FormFields forgedLogin = accountForm("login", "ann", "secret1");
    // Login works without a sign being set, but a wrong one is still refused, with 1 and not with
    // an account error such as 1003 or 1004.
    forgedLogin.set("sign", "0123456789abcdef0123456789abcdef");
    for (const FormFields* form : {&otherProduct, &unsigned_, &forgedLogin}) {
        auto reply = post(*form);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->errorCode, 1) << form->encode();
    }
}

TEST_F(DevServerTest, AnswersEveryMethodTheLoginRoadCalls) {
    // The delivery contact names a role: the fund controller's tests ask for it.
    const char* const methods[] = {"getSwitchStatus", "getNoticeInfo", "getCustomerCenter", "getDownUrl",
                                   "getLoginType",    "setLastServer", "saveDeviceToken",   "accountStepLog"};
    for (const char* method : methods) {
        auto reply = call({.method = method, .fields = {{"flag", "enterLoading"}}});
        ASSERT_TRUE(reply) << method;
        EXPECT_EQ(reply->errorCode, 0) << method;
    }
    auto notices = call({.method = "getNoticeInfo"})->data;
    EXPECT_GE(notices["version"], 1);
    EXPECT_FALSE(notices["announce"].empty());
    auto download = call({.method = "getDownUrl"})->data;
    EXPECT_EQ(download["downloadUrl"], server.webBase() + "download");

    // An unknown method gets 5, apart from the 1 of a bad signature; the bare GET below, which
    // carries no form, gets 13.
    EXPECT_EQ(call({.method = "noSuchMethod"})->errorCode, 5);
    std::optional<HttpResponse> got;
    http.get(owner, server.webBase() + "api.php", [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(pumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(ApiReply::parse(got->body)->errorCode, 13);
}

TEST_F(DevServerTest, LogsNoPasswordTokenOrKey) {
    std::vector<std::string> lines;
    const LogLevel threshold = Log::threshold();
    // Lowered to debug so that the most detailed lines are searched too.
    Log::setThreshold(LogLevel::debug);
    // The old sink is taken out first because the new one calls it, to keep the usual output
    // going; it has to be in previous before the first line arrives.
    Log::Sink previous = Log::setSink(nullptr);
    Log::setSink([&](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (previous) previous(level, line);
    });
    const std::string password = "Pa55-w0rd-xyzzy";
    auto auth = signUp("jo", password);
    // From here each step sends a secret down another path: a wrong password, a request signed
    // with another key, then a real and a forged token over the game connection.
    post(accountForm("login", "jo", "Wr0ng-pa55-plugh"));
    auto forged = makeApi("a forged key");
    forged->request(owner, {.method = "getNoticeInfo"});
    ASSERT_TRUE(pumpUntil([&] { return feedback.hidden == 1; }));
    auto session = connect();
    auth::LoginRequest login;
    login.set_uid("jo");
    login.set_sign_time(auth["time"].get<int64_t>());
    login.set_token(auth["token"].get<std::string>());
    ask(*session, M_Auth::login, login);
    login.set_token("f0rged-t0ken");
    ask(*session, M_Auth::login, login);
    // Put back before the search, so that the list no longer grows while it is read.
    Log::setSink(previous);
    Log::setThreshold(threshold);

    // With no lines caught, the search below would pass without proving anything.
    ASSERT_FALSE(lines.empty());
    const std::string token = auth["token"].get<std::string>();
    // Each line is searched for all five secrets, the server's own API key among them.
    for (const auto& line : lines)
        for (const std::string& secret :
             {password, std::string("Wr0ng-pa55-plugh"), token, std::string("f0rged-t0ken"), server.apiKey()})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
}  // namespace ondavel::test
