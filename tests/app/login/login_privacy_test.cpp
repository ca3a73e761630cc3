// The password and the tokens of a login never reach the log, and the remembered password lies sealed.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/io/preferences.h"
#include "engine/io/secure_preferences.h"
#include "login_fixture.h"
#include "proto/auth.pb.h"
#include "support/all_log_lines.h"
#include "support/files_holding.h"

namespace ondavel {

using test::LoginTest;

TEST_F(LoginTest, NoPasswordOrTokenIsLoggedOrWrittenInTheClear) {
    test::AllLogLines log;
    // A login to the end, through the creation of a role.
    loginToRole(0);
    login().createRole({.nickname = "XYZ1000", .avatar = 1});
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1U);
    auth::LoginResponse role;
    role.set_role_id(5);
    serve(test::replyFrame(requests[0].id, requests[0].requestId, 0, test::bytesOf(role)));
    ASSERT_EQ(test::handedRole(), 5);
    ASSERT_TRUE(preferences().flush());

    EXPECT_FALSE(log.lines().empty());
    for (const std::string secret : {"Secr3tPw", "tok-9f8e7d", "wxplacehold123", "pwd="})
        EXPECT_EQ(log.mentioning(secret), "") << secret;
    const auto& folder = app.engine().files().writablePath();
    EXPECT_TRUE(test::filesHolding(folder, "Secr3tPw").empty());
    // It is there all the same, for the next start.
    SecurePreferences reread(folder / App::PREFERENCES_FILE);
    EXPECT_EQ(reread.getString("pwd"), "Secr3tPw");
    EXPECT_EQ(reread.getString("account"), "alice");
}

}  // namespace ondavel
