/*
 * Checks that the mailbox is closed to a bare connection and opens once the account has logged in
 * and created its role. The sign-up reply supplies the time and token for that login.
 */
#include <gtest/gtest.h>

#include "app/messages/m_auth.h"
#include "app/messages/m_mail.h"
#include "dev_server_fixture.h"
#include "proto/auth.pb.h"
#include "proto/mail.pb.h"

namespace ondavel::test {

TEST_F(DevServerTest, AnswersTheMailboxOfARoleOnly) {
    auto auth = signUp("mia", "pass-word");
    auto session = connect();
    EXPECT_EQ(ask(*session, M_Mail::getAllMailsStatus).errorCode, SystemError::notLogin);

    auth::LoginRequest login;
    login.set_uid("mia");
    login.set_sign_time(auth["time"].get<int64_t>());
    login.set_token(auth["token"].get<std::string>());
    ASSERT_TRUE(ask(*session, M_Auth::login, login).ok());
    auth::CreateRoleInfo role;
    role.set_nickname("Mia");
    role.set_avatar(1);
    ASSERT_TRUE(ask(*session, M_Auth::createRole, role).ok());

    auto status = ask(*session, M_Mail::getAllMailsStatus);
    ASSERT_TRUE(status.ok());
    ASSERT_EQ(status.data->system_size(), 1);
    ASSERT_EQ(status.data->portal_size(), 1);
    // The first system letter is unread and still has time to run: it ends after it was sent.
    const auto& welcome = status.data->system(0);
    EXPECT_EQ(welcome.page_type(), 1);
    EXPECT_EQ(welcome.status(), 1);
    EXPECT_EQ(welcome.mail_type(), 1);
    EXPECT_GT(welcome.end_time(), welcome.send_time());
    // The two pages use different ids, so an answer naming one letter cannot mean the other.
    EXPECT_NE(welcome.mail_id(), status.data->portal(0).mail_id());
}

}  // namespace ondavel::test
