/*
 * Checks WebApi against real loopback servers: what it signs and sends, how it turns a reply into
 * data, a tip or silence, and when it shows and hides the spinner. A local server echoes requests
 * or gives a reply from a table, while raw servers stand in for one that stays silent or refuses.
 * Feedback counts the spinner calls and keeps the tips, and the tests step the engine until those
 * records show an answer. The last test checks jsonInteger alone, with no server or engine.
 */
#include "lib/http/web_api.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "lib/http/http_test.h"
#include "lib/http/json_integer.h"
#include "lib/http/local_server.h"
#include "lib/http/raw_server.h"
#include "lib/http/web_api_feedback.h"

namespace ondavel {
namespace {

using test::LocalServer;
using test::RawServer;

// A made-up key of the real key's form, for these tests alone.
constexpr const char* testKey = "Fx7!q2#Lm9$Zt4&Wp8*Rk3@V";
// The signed text starts with this number, so a new pid needs both signatures below computed
// again. The channel is sent but not signed.
constexpr int testPid = 7;
constexpr int testChannel = 3;
// md5("7getNoticeInfo" + testKey) and md5("7login" + testKey), computed apart from the code under test.
constexpr const char* noticeSign = "e3b01a774ba0d65e97de471908c4dbe7";
constexpr const char* loginSign = "6d10dbe92653b0c2438d1b1d872dc2aa";

// What the server answers at /reply/<index>, and what the caller then sees: "data <json>", "tip <key>" or nothing.
struct Reply {
    // The HTTP status; the table expects 200 and 206 to have their body read, and 201 and 500 to
    // fail even with error code 0.
    int status;
    const char* body;
    // An empty text means that the caller gets neither data nor a tip.
    const char* seen;
};
constexpr const char* failure = "tip REQUEST_SERVER_DATA_FAILURE";
// A row's position is its number in the URL. Other tests ask for /reply/10, the "not json" row, so
// a row put in before it would change what they get.
const Reply replies[] = {
    {200, R"({"errorCode":0,"data":{"gold":5}})", R"(data {"gold":5})"},
    {206, R"({"errorCode":0,"data":[1]})", "data [1]"},
    {200, R"({"errorCode":"0","data":"x"})", R"(data "x")"},
    {200, R"({"errorCode":0})", "data null"},
    {200, R"({"errorCode":1})", "tip INVALID_ARG"},
    {200, R"({"errorCode":5})", "tip API_METHOD_NOT_SUPPORT"},
    {200, R"({"errorCode":13})", "tip HTTP_METHOD_ERROR"},
    {200, R"({"errorCode":"1004"})", "tip LOGIN_PASSWORD_ERROR"},
    {200, R"({"errorCode":2,"data":{}})", ""},
    {200, R"({"errorCode":103})", ""},
    {200, "not json", failure},
    {200, "", failure},
    {200, "[0]", failure},
    {200, R"({"data":{}})", failure},
    {200, R"({"errorCode":null})", failure},
    {200, R"({"errorCode":"0x0"})", failure},
    {500, R"({"errorCode":0})", failure},
    {201, R"({"errorCode":0})", failure},
};

// The two api.php paths send back what arrived, wrapped as a successful reply, so a test reads its
// own request out of the data it receives.
void routes(httplib::Server& server) {
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
        // Starts as an object, so a request without fields echoes {} and not null.
        nlohmann::json fields = nlohmann::json::object();
        for (const auto& [name, value] : req.params) fields[name] = value;
        nlohmann::json data{{"path", req.path}, {"type", req.get_header_value("Content-Type")}, {"fields", fields}};
        res.set_content(nlohmann::json{{"errorCode", 0}, {"data", data}}.dump(), "application/json");
    };
    server.Post("/api.php", echo);
    server.Post("/auth/api.php", echo);
    server.Post(R"(/reply/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        // The index is not checked here, so a test must ask for a row that exists.
        const Reply& reply = replies[std::stoul(req.matches[1])];
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    });
}

// Records the calls and shows nothing. Tests compare `shown` with `hidden` to see that no spinner
// is left over.
class Feedback final : public WebApiFeedback {
public:
    void showRequest() override { ++shown; }
    void hideRequest() override { ++hidden; }
    void showTip(const std::string& text) override { tips.push_back(text); }

    int shown = 0;
    int hidden = 0;
    std::vector<std::string> tips;
};

class WebApiTest : public test::HttpTest {
protected:
    // The order of the members matters: `api` takes its URL from `server` and reports to
    // `feedback`, even while it is being dropped, so both come before it and outlive it.
    LocalServer server{routes};
    Feedback feedback;
    WebApi api{http,
               {.shopUrl = server.url("/api.php"), .pid = testPid, .channelId = testChannel, .apiKey = testKey},
               feedback,
               [](std::string_view key) { return "text of " + std::string(key); }};
};

TEST_F(WebApiTest, SignsTheMethodAndSendsEveryFieldIntact) {
    std::optional<nlohmann::json> shop;
    std::optional<nlohmann::json> auth;
    // The note holds characters that have a meaning in form encoding, and the pid differs from the
    // configured 7, to show that the first arrives whole and the second is replaced.
    api.request(owner, {.method = "getNoticeInfo", .fields = {{"note", "a&b=c d%"}, {"pid", "99"}}},
                [&](const nlohmann::json& data) { shop = data; });
    api.request(owner, {.method = "login", .url = server.url("/auth/api.php")},
                [&](const nlohmann::json& data) { auth = data; });
    ASSERT_TRUE(pumpUntil([&] { return shop && auth; }));

    EXPECT_EQ((*shop)["path"], "/api.php");
    EXPECT_EQ((*shop)["type"], "application/x-www-form-urlencoded");
    // The envelope's own fields win over a caller's of the same name.
    EXPECT_EQ((*shop)["fields"], (nlohmann::json{{"method", "getNoticeInfo"},
                                                 {"note", "a&b=c d%"},
                                                 {"pid", "7"},
                                                 {"sign", noticeSign},
                                                 {"channelId", "3"}}));
    EXPECT_EQ((*auth)["path"], "/auth/api.php");
    // A request's own url is sent as a form field too; the shop request names none, and its full
    // field list above has none.
    EXPECT_EQ((*auth)["fields"]["url"], server.url("/auth/api.php"));
    EXPECT_EQ((*auth)["fields"]["sign"], loginSign);
    EXPECT_EQ(api.sign("login"), loginSign);
    EXPECT_TRUE(feedback.tips.empty());
}

TEST_F(WebApiTest, ActsOnEachKindOfReply) {
    for (std::size_t i = 0; i < std::size(replies); ++i) {
        std::vector<std::string> seen;
        feedback.tips.clear();
        api.request(owner, {.method = "getInfo", .url = server.url("/reply/" + std::to_string(i))},
                    [&](const nlohmann::json& data) { seen.push_back("data " + data.dump()); });
        // Waits for the spinner to hide, since the rows for codes 2 and 103 give no other sign of
        // an answer.
        const int hidden = feedback.hidden;
        ASSERT_TRUE(pumpUntil([&] { return feedback.hidden > hidden; }));
        // Cutting off the "text of " that the fixture's lookup puts in front leaves the key: "text
        // of INVALID_ARG" becomes "tip INVALID_ARG".
        for (const auto& tip : feedback.tips) seen.push_back("tip " + tip.substr(std::string("text of ").size()));
        const std::string expected = replies[i].seen;
        EXPECT_EQ(seen, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected})
            << replies[i].status << " " << replies[i].body;
    }
    EXPECT_EQ(feedback.shown, feedback.hidden);
}

TEST_F(WebApiTest, SpinnerShowsOncePerCallThatAsksAndHidesWithEachAnswer) {
    int answered = 0;
    api.request(owner, {.method = "getNoticeInfo"}, [&](const nlohmann::json&) { ++answered; });
    api.request(owner, {.method = "getSwitchStatus"}, [&](const nlohmann::json&) { ++answered; });
    // Both spinners are counted before any frame has run, so showing does not wait for the
    // network.
    EXPECT_EQ(feedback.shown, 2);
    EXPECT_EQ(feedback.hidden, 0);
    ASSERT_TRUE(pumpUntil([&] { return answered == 2; }));
    EXPECT_EQ(feedback.hidden, 2);

    // Without the spinner a failure still shows its tip.
    RawServer refusing(RawServer::Mode::refusing);
    api.request(owner, {.method = "getNoticeInfo", .url = refusing.url("/api.php"), .showRequest = false},
                [&](const nlohmann::json&) { ++answered; });
    // This call has no spinner to hide, so the tip is what marks its end.
    ASSERT_TRUE(pumpUntil([&] { return !feedback.tips.empty(); }));
    EXPECT_EQ(feedback.tips, (std::vector<std::string>{"text of REQUEST_SERVER_DATA_FAILURE"}));
    EXPECT_EQ(feedback.shown, 2);
    EXPECT_EQ(feedback.hidden, 2);
    EXPECT_EQ(answered, 2);
}

TEST_F(WebApiTest, AGoneCallerGetsNothingYetItsSpinnerHides) {
    auto caller = std::make_unique<Lifetime>();
    bool called = false;
    api.request(*caller, {.method = "getNoticeInfo"}, [&](const nlohmann::json&) { called = true; });
    api.request(*caller, {.method = "getInfo", .url = server.url("/reply/10")});  // would show the failure tip
    caller.reset();
    // The requests still run to their end without their owner; waiting for both hides makes sure
    // the checks below come after the answers.
    ASSERT_TRUE(pumpUntil([&] { return feedback.hidden == 2; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(feedback.tips.empty());
}

TEST_F(WebApiTest, DroppingItHidesTheSpinnersOfItsCallsInFlight) {
    // The system takes the connections in, but the test never accepts or answers them, so these
    // calls stay in flight.
    RawServer silent;
    int answered = 0;
    auto dropped = std::make_unique<WebApi>(http, WebApiSettings{.shopUrl = silent.url("/api.php")}, feedback,
                                            [](std::string_view key) { return std::string(key); });
    dropped->request(owner, {.method = "getNoticeInfo"}, [&](const nlohmann::json&) { ++answered; });
    dropped->request(owner, {.method = "getSwitchStatus"}, [&](const nlohmann::json&) { ++answered; });
    dropped->request(owner, {.method = "getInfo", .showRequest = false}, [&](const nlohmann::json&) { ++answered; });
    // One answered before the drop hides its own.
    api.request(owner, {.method = "getNoticeInfo"}, [&](const nlohmann::json&) { ++answered; });
    ASSERT_TRUE(pumpUntil([&] { return answered == 1; }));
    // Two spinners from `dropped` and one from `api`; the call with showRequest off adds none. The
    // one answer has hidden one, so the drop must hide exactly two more.
    EXPECT_EQ(feedback.shown, 3);
    EXPECT_EQ(feedback.hidden, 1);
    dropped.reset();
    EXPECT_EQ(feedback.hidden, 3);
    // The dropped calls end without a word, even when their time runs out.
    for (int second = 0; second < 30; ++second) step(1);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(feedback.hidden, 3);
    EXPECT_TRUE(feedback.tips.empty());
    // Nothing is left waiting in the client, which outlives the dropped WebApi.
    EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(WebApiTest, LogsNoKeySignatureOrFormField) {
    std::vector<std::string> lines;
    // setSink returns the sink it replaces, so this first call fetches the current one, which the
    // new sink passes its lines on to and which is put back later.
    Log::Sink previous = Log::setSink(nullptr);
    Log::setSink([&](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (previous) previous(level, line);
    });
    RawServer refusing(RawServer::Mode::refusing);
    const FormFields secrets{{"pwd", "pa55-w0rd"}, {"token", "t0ken-123"}};
    // Three different ends for the same secrets: a good reply, a body that is not JSON, and a
    // refused connection.
    for (const std::string& url : {server.url("/auth/api.php"), server.url("/reply/10"), refusing.url("/api.php")})
        api.request(owner, {.method = "login", .fields = secrets, .url = url});
    ASSERT_TRUE(pumpUntil([&] { return feedback.hidden == 3; }));
    Log::setSink(previous);

    // Shows that the sink did receive the request's log lines; with no lines at all the search for
    // secrets would pass without proving anything.
    bool statusLogged = false;
    for (const auto& line : lines) {
        statusLogged |= line == "Http Status Code:200  methodName:login";
        // The "pwd=" entry catches a logged form body whatever its values look like.
        for (const char* secret : {testKey, loginSign, "pa55-w0rd", "t0ken-123", "pwd="})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_TRUE(statusLogged);
}

TEST(JsonInteger, TakesNumbersAndNumericStringsOnly) {
    struct Case {
        nlohmann::json value;
        std::optional<std::int64_t> expected;
    };
    // The limits are those of int64: "9223372036854775807" is the largest that fits and one more
    // gives nothing. A float counts when it is whole and in range, so 3.0 gives 3 while 3.5 and
    // 1e300 give nothing. Strings must be a number from end to end, without spaces.
    const Case cases[] = {
        {42, 42},
        {-7, -7},
        {3.0, 3},
        {"1004", 1004},
        {"-12", -12},
        {"9223372036854775807", INT64_MAX},
        {3.5, std::nullopt},
        {"3.5", std::nullopt},
        {"4x", std::nullopt},
        {" 4", std::nullopt},
        {"", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {UINT64_MAX, std::nullopt},
        {1e300, std::nullopt},
        {nullptr, std::nullopt},
        {true, std::nullopt},
        {nlohmann::json::array({1}), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(jsonInteger(c.value), c.expected) << c.value.dump();
}

}  // namespace
}  // namespace ondavel
