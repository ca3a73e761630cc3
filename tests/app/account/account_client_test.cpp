// The account-system client: its signatures and nonces, the saved-account list, a refusal that stops a chain, a
// product without parameters, and the local server refusing what is not signed as the client signs.
#include <set>

#include <gtest/gtest.h>

#include "app/ctrls/login/zembo_sign.h"
#include "app/ctrls/login_ctrl.h"
#include "app/models/login/saved_accounts.h"
#include "app/utils/secure_draw.h"
#include "devserver/server_state.h"
#include "engine/core/crypto.h"
#include "engine/io/preferences.h"
#include "lib/http/api_reply.h"
#include "lib/http/http_client.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/paths.h"

namespace ondavel::test {
namespace {

// Compares the text that gets signed, not just its hash, so a wrong order or separator shows up
// readably on failure.
TEST(AccountSigning, TheRequestTextHoldsEachFieldOnceInByteOrderWithTheKeyLast) {
    const std::map<std::string, std::string> login{
        {"method", "login"}, {"account", "diver"}, {"password", "a&b c"}, {"type", "1"},   {"nonceStr", "N"},
        {"gameId", "83"},    {"cpId", "2"},        {"channelId", "0"},    {"imei", "dev"}, {"mac", "00:11"}};
    // Values go in raw, without form escaping and without a separator between fields: the last
    // letter of the password `a&b c` runs straight into the next name, giving `ctype=1`.
    EXPECT_EQ(zemboSign::requestText(login, "KEY"),
              "account=diverchannelId=0cpId=2gameId=83imei=devmac=00:11method=loginnonceStr=Npassword=a&b ctype=1KEY");
    // The signature is the MD5 of that text and nothing more, so the line above pins down its
    // whole input.
    EXPECT_EQ(zemboSign::request(login, "KEY"), md5Hex(zemboSign::requestText(login, "KEY")));
    // Capitals sort before small letters.
    EXPECT_EQ(zemboSign::requestText({{"b", "1"}, {"Z", "2"}, {"a", "3"}}, "k"), "Z=2a=3b=1k");
}

// Here the fields are joined with `&`, unlike the request text, but the key still follows the last
// value directly. The `=` inside the extension is not escaped.
TEST(AccountSigning, TheRelaySignsItsThreeFieldsInTheirFixedOrder) {
    EXPECT_EQ(zemboSign::relay(7, 520, "sessionId=abc", "KEY"),
              md5Hex("appID=7&channelID=520&extension=sessionId=abcKEY"));
}

TEST(AccountSigning, NoncesAreSixteenAlphanumericsAndFreshEachTime) {
    std::set<std::string> seen;
    std::set<char> used;
    for (int i = 0; i < 200; ++i) {
        const std::string nonce = secureDraw::alphanumeric(16);
        ASSERT_EQ(nonce.size(), 16U);
        for (char c : nonce) {
            ASSERT_NE(secureDraw::ALPHANUMERIC.find(c), std::string_view::npos) << c;
            used.insert(c);
        }
        seen.insert(nonce);
    }
    // With 62^16 possible nonces a chance repeat among 200 is out of the question, so a duplicate
    // means that the draws repeat themselves.
    EXPECT_EQ(seen.size(), 200U);
    // 3200 draws reach every one of the 62 characters.
    EXPECT_EQ(used.size(), secureDraw::ALPHANUMERIC.size());
    for (int i = 0; i < 200; ++i) {
        // Both ends are allowed results, and every number in the range has six digits.
        const int drawn = secureDraw::between(100000, 999999);
        ASSERT_GE(drawn, 100000);
        ASSERT_LE(drawn, 999999);
    }
}

TEST(SavedAccounts, AKnownAccountChangesInPlaceAndANewOneGoesToTheFront) {
    Preferences stored(scratchDir() / "prefs.json");
    EXPECT_TRUE(savedAccounts::read(stored).empty());
    savedAccounts::write(stored, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // "b" is already in the list, so it keeps its place at index 1 and only its password changes.
    savedAccounts::save(stored, "b", "22");
    auto list = savedAccounts::read(stored);
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[1].account, "b");
    EXPECT_EQ(list[1].pwd, "22");
    savedAccounts::save(stored, "d", "4");
    list = savedAccounts::read(stored);
    ASSERT_EQ(list.size(), 4U);
    EXPECT_EQ(list[0].account, "d");
    // Saving also writes the account and password under keys of their own, next to the list.
    EXPECT_EQ(stored.getString("account"), "d");
    EXPECT_EQ(stored.getString("pwd"), "4");
}

TEST(SavedAccounts, ADamagedListReadsAsItsGoodEntries) {
    Preferences stored(scratchDir() / "prefs.json");
    // Only the first entry is whole: the second has a number for its account and no password, and
    // the third is not an object. They are passed over without costing the good one.
    stored.setString("accounts", R"([{"account": "a", "pwd": "1"}, {"account": 5}, "x"])");
    const auto list = savedAccounts::read(stored);
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].account, "a");
    // Text that is not JSON at all gives an empty list instead of an exception.
    stored.setString("accounts", "not json");
    EXPECT_TRUE(savedAccounts::read(stored).empty());
}

// Points the client at the local server and gives it the server's own keys, without which no
// signature would match. Tests then either drive LoginCtrl as the app does or send hand-made forms
// through `post`.
class AccountClient : public ServerTest {
protected:
    void SetUp() override {
        global().AUTH_URL = server.webBase() + "api.php";
        global().SHOP_URL = server.webBase() + "api.php";
        global().API_KEY = server.apiKey();
        global().APP_KEY = server.appKey();
        global().SDK_URL = server.webBase() + std::string(DevServer::accountPath);
        global().RELAY_URL = server.webBase() + std::string(DevServer::relayPath);
        global().PID = 38;
    }
    LoginCtrl& login() { return ctrls().get<LoginCtrl>(); }
    // A failed ASSERT leaves only this helper, and the calling test goes on with its next line.
    void answered() {
        ASSERT_TRUE(pumpUntil([&] { return fixture.app().http().pendingCount() == 0; }, true));
    }

    // Posts `form` to `path` of the local server as it stands; the reply's code.
    int64_t post(std::string_view path, const FormFields& form) {
        std::optional<HttpResponse> response;
        fixture.app().http().postForm(_owner, server.webBase() + std::string(path), form,
                                      [&](const HttpResponse& r) { response = r; });
        // EXPECT rather than ASSERT, because gtest's fatal macros work only in functions returning
        // void. The pumping also keeps `response` alive until the callback has written to it.
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }, true));
        auto reply = response ? ApiReply::parse(response->body) : std::nullopt;
        // -1 stands for no answer as well as for an unreadable one; it matches neither of the
        // codes 0 and 2 that the tests compare with.
        return reply ? reply->errorCode : -1;
    }

    // Lives as long as the fixture, so it outlasts each single `post` it is handed to.
    Lifetime _owner;
};

TEST_F(AccountClient, TheServerRefusesABadSignatureAndTakesAGoodOne) {
    server.state().zembo().add("diver", "pw");
    std::map<std::string, std::string> fields{
        {"method", "login"}, {"account", "diver"}, {"password", "pw"}, {"type", "1"}, {"nonceStr", "abc"},
        {"cpId", "2"},       {"gameId", "83"},     {"channelId", "0"}, {"imei", "i"}, {"mac", ""}};
    // Captures `fields` by reference, so a form made later carries the changed password. The
    // signature is passed in from outside and is not itself one of the signed fields.
    const auto formOf = [&](const std::string& sign) {
        FormFields form;
        for (const auto& [name, value] : fields) form.set(name, value);
        form.set("sign", sign);
        return form;
    };
    // The same fields three times: only the signature made with the server's key gets code 0,
    // while another key and an empty signature both get 2.
    EXPECT_EQ(post(DevServer::accountPath, formOf(zemboSign::request(fields, server.appKey()))), 0);
    EXPECT_EQ(post(DevServer::accountPath, formOf(zemboSign::request(fields, "another key"))), 2);
    EXPECT_EQ(post(DevServer::accountPath, formOf("")), 2);
    // A field changed after signing breaks the signature.
    const std::string sign = zemboSign::request(fields, server.appKey());
    fields["password"] = "other";
    EXPECT_EQ(post(DevServer::accountPath, formOf(sign)), 2);

    const std::string extension = "sessionId=none";
    // The signature uses the right key but covers channel 521, while the form sends 520, so the
    // mismatch alone has to bring the refusal.
    const FormFields relay{{"appID", "0"},
                           {"channelID", "520"},
                           {"logicChannelID", "1"},
                           {"extension", extension},
                           {"sign", zemboSign::relay(0, 521, extension, server.appKey())}};
    EXPECT_EQ(post(DevServer::relayPath, relay), 2);
}

TEST_F(AccountClient, WithoutParametersForTheProductATipAndNothingSent) {
    global().PID = 1;
    login().specialLogin("diver", "pw");
    // Looked at straight after the call with no pumping between, so a request that had been sent
    // would still be pending.
    EXPECT_EQ(fixture.app().http().pendingCount(), 0U);
    EXPECT_EQ(tips(), std::vector<std::string>{_T("SDK_ACCOUNT_NOT_OPEN")});
}

TEST_F(AccountClient, AFailedExchangeShowsTheRequestFailureAndWritesNothing) {
    // Only the account address is broken, so the exchange fails at its first step.
    global().SDK_URL = server.webBase() + "missing.php";
    login().specialRegisterUser("diver", "pw");
    answered();
    EXPECT_EQ(tips(), std::vector<std::string>{_T("REQUEST_SERVER_DATA_FAILURE")});
    // Neither side may keep a trace: no account in the preferences, no user on the server.
    EXPECT_FALSE(preferences().contains("account"));
    EXPECT_FALSE(server.state().zembo().exists("diver"));
}

TEST_F(AccountClient, AChannelUserWithoutAnAccountStillLogsInUnbound) {
    global().USE_SDK = true;
    global().PID = LoginCtrl::ZEMBO_PID;
    login().sdkLogin({.sdkUserID = "qq-1", .token = "t", .userID = "5001"});
    // The login has to succeed first; only then does the missing binding below mean anything.
    ASSERT_TRUE(pumpUntil([&] { return login().getModel().getAuthInfo().has_value(); }, true));
    EXPECT_FALSE(login().getModel().isBindZemboUser());
    const auto& record = login().getModel().getZemboUserData();
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->openId.empty());
    // Lets the remaining requests finish, so that none of the first login's answers arrives during
    // the second.
    answered();

    // Bound once through the account system, the same user comes back bound.
    const auto id = server.state().zembo().add("sea_captain", "pw");
    // "5001" is the userID that both logins pass, so the binding belongs to the same channel user.
    server.state().zembo().bind("5001", *id);
    login().getModel().setAuthInfo({});
    login().sdkLogin({.sdkUserID = "qq-1", .token = "t", .userID = "5001"});
    // The flag was false after the first login, so only the answer to the second can end this
    // wait.
    ASSERT_TRUE(pumpUntil([&] { return login().getModel().isBindZemboUser(); }, true));
    answered();
}

}  // namespace
}  // namespace ondavel::test
