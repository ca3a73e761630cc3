/*
 * Exercises what a logged-in role can ask about itself: first-entry status, settings, rewards,
 * gift codes, name and phone. The fixture logs in once and records each gold push as text in
 * heard, so a test can compare both the amounts and the order in which things arrived. Changes are
 * checked by reading the role back with info, and refused requests are followed by a second
 * reading where the old value must have survived. One test switches the server into a rejecting
 * state and back.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/messages/m_auth.h"
#include "app/messages/m_misc.h"
#include "app/messages/m_mobile.h"
#include "app/messages/m_role.h"
#include "dev_server_fixture.h"
#include "devserver/roles.h"
#include "devserver/server_faults.h"
#include "devserver/server_state.h"
#include "proto/auth.pb.h"
#include "proto/misc.pb.h"
#include "proto/mobile.pb.h"
#include "proto/role.pb.h"

namespace ondavel::test {
namespace {

// A role logged in on its own session, with what it hears pushed.
class RoleTest : public DevServerTest {
protected:
    RoleTest() {
        auto auth = signUp("ivy", "pass-word");
        session = connect();
        auth::LoginRequest login;
        login.set_uid("ivy");
        login.set_sign_time(auth["time"].get<int64_t>());
        login.set_token(auth["token"].get<std::string>());
        EXPECT_TRUE(ask(*session, M_Auth::login, login).ok());
        auth::CreateRoleInfo role;
        role.set_nickname("Ivy");
        role.set_avatar(2);
        roleId = ask(*session, M_Auth::createRole, role).data.value_or(auth::LoginResponse()).role_id();
        // The listener is in place before the test body runs, so no gold change made there is
        // missed. A push without a value is recorded as -1, which no expected balance equals.
        session->addEventListener(owner, M_Role::onGoldUpdate, [this](const ServerEvent<int64_t>& event) {
            heard.push_back("gold " + std::to_string(event.data.value_or(-1)));
        });
    }

    role::RoleInfo info() { return ask(*session, M_Role::getRoleInfo, roleId).data.value_or(role::RoleInfo()); }

    std::unique_ptr<Session> session;
    int32_t roleId = 0;
    std::vector<std::string> heard;
};

TEST_F(RoleTest, AnswersTheRequestsOfTheFirstEntry) {
    EXPECT_EQ(ask(*session, M_Role::getSeting).data->data(), "{}");
    // The optional itself is compared with 0, so a failed request without data fails the check
    // instead of passing as zero.
    EXPECT_EQ(ask(*session, M_Role::getReturnStatus).data, 0);
    EXPECT_EQ(ask(*session, M_Role::getFirstChargeInfo).data, 0);
    EXPECT_EQ(ask(*session, M_Role::getFundJoinsStatus).data->data(), false);
    EXPECT_TRUE(ask(*session, M_Role::loadOver).ok());
    // Nothing is due to a role whose return status is 0, so claiming is refused.
    EXPECT_EQ(ask(*session, M_Role::getReturnAward).errorCode, SystemError::illegalOperation);
}

TEST_F(RoleTest, RefusesEveryRequestAsBusyWhileToldToReject) {
    server.state().faults().setRejecting(true);
    EXPECT_EQ(ask(*session, M_Role::getReturnStatus).errorCode, SystemError::busy);
    // The heartbeat is exempt from rejecting, so the connection still counts as alive while other
    // requests are turned away.
    EXPECT_EQ(ask(*session, heartbeatRequest).errorCode, SystemError::success);
    server.state().faults().setRejecting(false);
    EXPECT_EQ(ask(*session, M_Role::getReturnStatus).data, 0);
}

TEST_F(RoleTest, KeepsTheSettingsObjectAsSaved) {
    role::Setting setting;
    // The unknown key shows that the server keeps the text as sent and does not rebuild it from
    // settings it knows.
    setting.set_data(R"({"doGuide":true,"unknownKey":[1,2]})");
    ASSERT_TRUE(ask(*session, M_Role::saveSeting, setting).ok());
    EXPECT_EQ(ask(*session, M_Role::getSeting).data->data(), setting.data());

    // An array is valid JSON but not an object, so it is refused along with broken and empty text.
    for (const char* bad : {"[1]", "not json", ""}) {
        role::Setting broken;
        broken.set_data(bad);
        EXPECT_EQ(ask(*session, M_Role::saveSeting, broken).errorCode, SystemError::argument) << bad;
    }
    // The refused saves must not have replaced the earlier settings.
    EXPECT_EQ(ask(*session, M_Role::getSeting).data->data(), setting.data());
}

TEST_F(RoleTest, ThePackageChangeRewardIsClaimedOnceAndArrivesAsAPush) {
    EXPECT_TRUE(ask(*session, M_Role::getChangeBagStatus, 0).data->data());
    // A raw request is used so that the reply lands in the same list as the push, which makes
    // their order visible.
    session->request(owner, M_Role::getChangeBagAward, 0, [&](const RequestResult<NoBody>& result) {
        heard.push_back("claimed " + std::to_string(result.errorCode));
    });
    ASSERT_TRUE(pumpUntil([&] { return heard.size() == 2; }, Session::pollInterval));
    // The reply comes before the balance it changed.
    EXPECT_EQ(heard, (std::vector<std::string>{"claimed 0", "gold " + std::to_string(Roles::startGold + 5'000)}));
    EXPECT_EQ(info().gold(), Roles::startGold + 5'000);
    EXPECT_FALSE(ask(*session, M_Role::getChangeBagStatus, 0).data->data());
    EXPECT_EQ(ask(*session, M_Role::getChangeBagAward, 0).errorCode, SystemError::illegalOperation);
}

TEST_F(RoleTest, AGiftCodeGivesGoldOnceAndABlankOneIsRefused) {
    misc::MiscCode code;
    // The spaces are trimmed before the code is looked up, and the plain spelling below counts as
    // the same code, already used.
    code.set_code(" WELCOME ");
    code.set_pid(1);
    auto redeemed = ask(*session, M_Misc::useMiscCode, code);
    ASSERT_TRUE(redeemed.ok());
    ASSERT_EQ(redeemed.data->misc_goods_size(), 1);
    EXPECT_EQ(redeemed.data->misc_goods(0).goods_id(), 1);
    const int64_t amount = redeemed.data->misc_goods(0).amount();
    EXPECT_GT(amount, 0);
    ASSERT_TRUE(pumpUntil([&] { return !heard.empty(); }, Session::pollInterval));
    // The push carries the new balance, not the amount gained.
    EXPECT_EQ(heard.back(), "gold " + std::to_string(Roles::startGold + amount));

    code.set_code("WELCOME");
    EXPECT_EQ(ask(*session, M_Misc::useMiscCode, code).errorCode, SystemError::illegalOperation);
    code.set_code("   ");
    // Once trimmed nothing is left, so this is a bad argument and not a code that was already
    // used.
    EXPECT_EQ(ask(*session, M_Misc::useMiscCode, code).errorCode, SystemError::argument);
    EXPECT_EQ(info().gold(), Roles::startGold + amount);
}

TEST_F(RoleTest, ChangesTheNicknameAndAvatar) {
    role::ChangeRoleInfo change;
    change.set_nickname("  Ivy2 ");
    change.set_avatar(5);
    ASSERT_TRUE(ask(*session, M_Role::changeRoleInfo, change).ok());
    EXPECT_EQ(info().nickname(), "Ivy2");
    EXPECT_EQ(info().avatar(), 5);
    // The nickname in the request is still valid, so the avatar alone causes the refusal, and the
    // stored avatar stays 5.
    change.set_avatar(9);
    EXPECT_EQ(ask(*session, M_Role::changeRoleInfo, change).errorCode, SystemError::argument);
    EXPECT_EQ(info().avatar(), 5);
}

TEST_F(RoleTest, APhoneBindsWithAnyCodeButAnEmptyOne) {
    mobile::ActiveCode code;
    // No code was requested beforehand; the local server takes whatever is typed as long as it is
    // not empty.
    code.set_data("123456");
    EXPECT_TRUE(ask(*session, M_Mobile::checkActiveCode, code).ok());
    code.set_data("");
    EXPECT_EQ(ask(*session, M_Mobile::checkActiveCode, code).errorCode, SystemError::argument);
}

}  // namespace
}  // namespace ondavel::test
