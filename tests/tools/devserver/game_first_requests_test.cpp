// What a role asks right after login: its mailbox, its seven-day awards and its room.
#include <gtest/gtest.h>

#include "app/messages/m_auth.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_mail.h"
#include "app/messages/m_seven_day.h"
#include "dev_server_fixture.h"
#include "proto/auth.pb.h"
#include "proto/catch_fish.pb.h"
#include "proto/mail.pb.h"
#include "proto/seven_day.pb.h"

namespace ondavel::test {
namespace {

// Each test starts from a role that has just been created, so what it reads are the server's
// starting values. The constructor also checks that the mailbox and the room are closed to a
// session that has not logged in.
class FirstRequestsTest : public DevServerTest {
protected:
    // The steps depend on each other: the sign-up reply supplies the token and its time, the login
    // needs both, and the role can only be made after the login. The checks are EXPECT because
    // ASSERT returns from the function, which a constructor does not allow.
    FirstRequestsTest() {
        auto auth = signUp("mia", "pass-word");
        session = connect();
        EXPECT_EQ(ask(*session, M_Mail::getAllMailsStatus).errorCode, SystemError::notLogin);
        EXPECT_EQ(ask(*session, M_CatchFish::enterRoom).errorCode, SystemError::notLogin);
        auth::LoginRequest login;
        login.set_uid("mia");
        login.set_sign_time(auth["time"].get<int64_t>());
        login.set_token(auth["token"].get<std::string>());
        EXPECT_TRUE(ask(*session, M_Auth::login, login).ok());
        auth::CreateRoleInfo role;
        role.set_nickname("Mia");
        role.set_avatar(3);
        // If the creation fails, roleId becomes 0 instead of an empty optional being read.
        roleId = ask(*session, M_Auth::createRole, role).data.value_or(auth::LoginResponse()).role_id();
    }

    std::unique_ptr<Session> session;
    int32_t roleId = 0;
};

}  // namespace

TEST_F(FirstRequestsTest, TheMailboxHoldsUnreadLettersOnEachPage) {
    auto status = ask(*session, M_Mail::getAllMailsStatus);
    ASSERT_TRUE(status.ok());
    // The sizes are asserted before indexing, as element 0 of an empty list must not be read.
    ASSERT_EQ(status.data->system_size(), 3);
    ASSERT_EQ(status.data->portal_size(), 2);
    const auto& welcome = status.data->system(0);
    EXPECT_EQ(welcome.page_type(), 1);
    EXPECT_EQ(welcome.status(), 1);
    EXPECT_EQ(welcome.mail_type(), 1);
    EXPECT_GT(welcome.end_time(), welcome.send_time());
    EXPECT_EQ(status.data->portal(0).page_type(), 2);
    // Letters of the two pages do not share an id, so an id alone tells these two apart.
    EXPECT_NE(welcome.mail_id(), status.data->portal(0).mail_id());
}

TEST_F(FirstRequestsTest, ANewRoleStandsOnTheFirstOfSevenDays) {
    auto days = ask(*session, M_SevenDay::getInfo);
    ASSERT_TRUE(days.ok());
    // A new role gets one entry, for day 1, and not a list of seven with later days locked.
    ASSERT_EQ(days.data->list_size(), 1);
    EXPECT_EQ(days.data->list(0).index(), 1);
    EXPECT_EQ(days.data->list(0).login_award(), 1);
    EXPECT_EQ(days.data->list(0).charge_award(), 1);
    EXPECT_GT(days.data->left_sec(), 0);
    // left_sec counts seconds and stays within one day, at most 24 * 3600 = 86400. The upper bound
    // is inclusive, the lower one is not.
    EXPECT_LE(days.data->left_sec(), 24 * 3600);
}

TEST_F(FirstRequestsTest, TheRoomSeatsTheRoleWithItsCannon) {
    auto room = ask(*session, M_CatchFish::enterRoom);
    ASSERT_TRUE(room.ok());
    ASSERT_EQ(room.data->players_size(), 1);
    const auto& me = room.data->players(0);
    EXPECT_EQ(me.role_id(), roleId);
    EXPECT_EQ(me.pos(), 3);
    EXPECT_EQ(me.nickname(), "Mia");
    EXPECT_EQ(me.avatar(), 3);
    // Only the presence of the gold field is checked here, not its amount.
    EXPECT_TRUE(me.has_gold());
    // Both times may fall on the same tick, so equality is allowed.
    EXPECT_LE(room.data->create_time(), room.data->cur_time());
    auto doing = ask(*session, M_CatchFish::getDoingArena);
    ASSERT_TRUE(doing.ok());
    // Having no arena is an ordinary answer: the request succeeds and leaves room_id unset.
    EXPECT_FALSE(doing.data->has_room_id());
}

}  // namespace ondavel::test
