/*
 * Follows an account from its web sign-up to a role on the game session. The web reply carries a
 * token and a sign time, which loginOf copies into the login request; the session can then create
 * or read a role. The tests cover that path, the logins and roles that are refused, and a client
 * that disappears in the middle of a reply. Most steps go through ask, which yields the finished
 * result, while the dropped connection uses raw requests and pumps for itself.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/messages/m_auth.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_game.h"
#include "app/messages/m_role.h"
#include "dev_server_fixture.h"
#include "devserver/roles.h"
#include "proto/auth.pb.h"
#include "proto/catch_fish.pb.h"
#include "proto/game.pb.h"
#include "proto/role.pb.h"

namespace ondavel::test {
namespace {

// Takes the account data of either a sign-up or a later web login, since both carry the name, the
// time and the token. Time and token must come from the same reply.
auth::LoginRequest loginOf(const nlohmann::json& auth) {
    auth::LoginRequest login;
    login.set_uid(auth["accountName"].get<std::string>());
    login.set_sign_time(auth["time"].get<int64_t>());
    login.set_token(auth["token"].get<std::string>());
    login.set_pid(1);
    login.set_channel_id(0);
    return login;
}

auth::CreateRoleInfo roleOf(const std::string& nickname, int32_t avatar) {
    auth::CreateRoleInfo info;
    info.set_nickname(nickname);
    info.set_avatar(avatar);
    return info;
}

TEST_F(DevServerTest, LogsInWithTheTokenCreatesTheRoleAndReadsIt) {
    auto auth = signUp("cat", "meow-meow");
    auto session = connect();
    auto time = ask(*session, M_Auth::getServerTime);
    ASSERT_TRUE(time.ok());
    // The clock counts milliseconds and the reply seconds, hence the division; the tolerance of 1
    // covers a second that turns between the two readings.
    EXPECT_NEAR(time.data->time(), clock->epochMillis() / 1000, 1);

    auto login = ask(*session, M_Auth::login, loginOf(auth));
    ASSERT_TRUE(login.ok());
    // A login without a role succeeds and leaves role_id unset, which tells the client to create
    // one.
    EXPECT_FALSE(login.data->has_role_id());
    // Nothing of the role is there before it is made.
    EXPECT_EQ(ask(*session, M_Role::getRoleInfo, 1).errorCode, SystemError::notLogin);

    // The spaces around the name are there to be trimmed: the role is read back as "Kitty" below.
    auto created = ask(*session, M_Auth::createRole, roleOf(" Kitty ", 3));
    ASSERT_TRUE(created.ok());
    const int32_t roleId = created.data->role_id();
    EXPECT_GT(roleId, 0);
    // An account has one role, so a second creation is refused even with a valid name and avatar.
    EXPECT_EQ(ask(*session, M_Auth::createRole, roleOf("Again", 1)).errorCode, SystemError::illegalOperation);

    auto info = ask(*session, M_Role::getRoleInfo, roleId);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info.data->nickname(), "Kitty");
    EXPECT_EQ(info.data->avatar(), 3);
    EXPECT_EQ(info.data->gold(), Roles::startGold);
    EXPECT_EQ(info.data->treasure(), Roles::startTreasure);
    EXPECT_EQ(info.data->gun(), Roles::basicGun);
    EXPECT_EQ(std::vector<int32_t>(info.data->guns().begin(), info.data->guns().end()),
              std::vector<int32_t>{Roles::basicGun});
    EXPECT_FALSE(info.data->has_mobile_num());
    EXPECT_GT(info.data->gold_energy_step(), 0);
    // A role may not be read by an id other than its own, here the next number up.
    EXPECT_EQ(ask(*session, M_Role::getRoleInfo, roleId + 1).errorCode, SystemError::argument);
    EXPECT_TRUE(ask(*session, M_Auth::heartbeat).ok());

    // The next login of the account finds its role.
    auto again = connect();
    // The second session logs in with the data of a fresh web login, not with the sign-up reply
    // used before.
    auto relogin =
        ask(*again, M_Auth::login,
            loginOf(call({.method = "login", .fields = {{"accountName", "cat"}, {"pwd", "meow-meow"}}})->data));
    ASSERT_TRUE(relogin.ok());
    EXPECT_EQ(relogin.data->role_id(), roleId);
    // The role can be read at once, with no createRole on this session.
    EXPECT_TRUE(ask(*again, M_Role::getRoleInfo, roleId).ok());
}

TEST_F(DevServerTest, RefusesALoginWhoseTokenDoesNotMatch) {
    auto auth = signUp("dan", "pass-word");
    auto other = signUp("eve", "pass-word");
    auto wrongToken = loginOf(auth);
    wrongToken.set_token("00000000000000000000000000000000");
    auto wrongTime = loginOf(auth);
    wrongTime.set_sign_time(auth["time"].get<int64_t>() + 1);
    auto othersToken = loginOf(auth);
    // A token that the server really issued, but to another account.
    othersToken.set_token(other["token"].get<std::string>());
    auto noToken = loginOf(auth);
    noToken.clear_token();
    // A later web login replaces the token.
    auto stale = loginOf(auth);
    // Its reply is not used: the point is that the server now holds a new token for dan, while the
    // requests above carry data from the sign-up.
    ASSERT_EQ(post(accountForm("login", "dan", "pass-word"))->errorCode, 0);

    auto session = connect();
    // The requests share one session, so the createRole after each refusal also shows that a
    // failed login leaves the session logged out.
    for (const auth::LoginRequest* login : {&wrongToken, &wrongTime, &othersToken, &noToken, &stale}) {
        EXPECT_EQ(ask(*session, M_Auth::login, *login).errorCode, SystemError::notLogin) << login->DebugString();
        EXPECT_EQ(ask(*session, M_Auth::createRole, roleOf("Dan", 1)).errorCode, SystemError::notLogin);
    }
}

TEST_F(DevServerTest, RefusesABadRoleAndAnswersWhatItDoesNotServe) {
    auto session = connect();
    ASSERT_TRUE(ask(*session, M_Auth::login, loginOf(signUp("fay", "pass-word"))).ok());
    // A name of spaces counts as empty once trimmed, and avatars 0 and 6 lie just outside the
    // range. No role comes of these attempts, so each one is judged on its own fault and not
    // refused as a second role.
    for (const auto& bad : {roleOf("", 1), roleOf("   ", 1), roleOf("Fay", 0), roleOf("Fay", 6)})
        EXPECT_EQ(ask(*session, M_Auth::createRole, bad).errorCode, SystemError::argument) << bad.DebugString();
    EXPECT_EQ(ask(*session, M_Game::ping).errorCode, SystemError::notImplement);
}

TEST_F(DevServerTest, AConnectionThatDropsItselfInAReplyLeavesTheServerServing) {
    auto auth = signUp("gus", "pass-word");
    auto session = connect();
    bool dropped = false;
    session->request(owner, M_Auth::login, loginOf(auth), [&](const auto&) {
        // The session is destroyed inside its own callback. The lambda still writes to dropped
        // afterwards, so the callable has to outlive the session that runs it.
        session.reset();
        dropped = true;
    });
    // Its answers to these arrive after it has gone.
    session->request(owner, M_Auth::getServerTime, [](const auto&) {});
    session->request(owner, M_Auth::heartbeat, [](const auto&) {});
    ASSERT_TRUE(pumpUntil([&] { return dropped; }, Session::pollInterval));
    // A vanished client gives no sign to wait for, so the condition is simply true and the loop
    // pumps a fixed number of times.
    for (int i = 0; i < 10; ++i) pumpUntil([] { return true; }, Session::pollInterval);

    // A new connection with a new account shows that the server survived the late answers.
    auto next = connect();
    EXPECT_TRUE(ask(*next, M_Auth::login, loginOf(signUp("hal", "pass-word"))).ok());
}

}  // namespace
}  // namespace ondavel::test
