/*
 * Checks on a manual clock that awards are paid once per period and that the balance moves by the
 * exact sum. The fixture logs one player in at a known moment of the recharge cycle and keeps the
 * gold pushes it hears. Tests write recharges straight into the server's record, ask for awards
 * over the connection, then compare the reply, the record and the last push. Moving the clock by a
 * day or a week starts a new day or reaches the idle week.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/errors/activity_error.h"
#include "app/messages/m_activity.h"
#include "app/messages/m_auth.h"
#include "app/messages/m_role.h"
#include "dev_server_fixture.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/activity.pb.h"
#include "proto/auth.pb.h"

namespace ondavel::test {
namespace {

// The share award and the recharge tiers as the local server keeps them. 2026-01-06 12:00 UTC falls on the second
// day of an active week of the recharge activities' cycles; a week later is their idle week.
constexpr int64_t ACTIVE_NOON = 1'767'700'800;
constexpr int64_t WEEK = 7 * 86'400;

class WelfareServerTest : public DevServerTest {
protected:
    WelfareServerTest() {
        // Set before the login, so the role starts inside the active week. The clock takes
        // milliseconds and the constants are in seconds, hence the factor.
        clock->setEpochMillis(ACTIVE_NOON * 1000);
        session = connect();
        roleId = playAs(*session, "wes", "Wes", 2);
        session->addEventListener(owner, M_Role::onGoldUpdate, [this](const ServerEvent<int64_t>& event) {
            golds.push_back(event.data.value_or(-1));
        });
    }
    RoleRecord& role() { return *server.state().roles().find(roleId); }
    // Gives one number per tier: 1 is not reached, 2 is ready to take and 3 is taken. A failed
    // request gives an empty list, which matches no expected one, so the test fails instead of
    // crashing.
    std::vector<int> statuses(const Request<NoBody, activity::RechargeTierInfo>& message) {
        auto info = ask(*session, message).data.value_or(activity::RechargeTierInfo());
        return {info.status().begin(), info.status().end()};
    }
    // Stamped with the server's current time, which decides the day and the cycle it counts for.
    // Move the clock first, then call this.
    void recharge(int64_t amount) { role().recharges.push_back({.time = server.state().now(), .amount = amount}); }

    std::unique_ptr<Session> session;
    int32_t roleId = 0;
    std::vector<int64_t> golds;
};

TEST_F(WelfareServerTest, ADailyTierPaysOnceADayAndOnlyWhenReached) {
    recharge(200'000);
    EXPECT_EQ(statuses(M_Activity::getDailyRechargeInfo), (std::vector<int>{2, 2, 1, 1, 1, 1}));
    const int64_t gold = role().gold;
    EXPECT_TRUE(ask(*session, M_Activity::getDailyRechargeAward, 1).ok());
    EXPECT_EQ(role().gold, gold + 5000);
    EXPECT_EQ(golds.back(), gold + 5000);
    // A tier already taken is refused with the same error as tier 3, which is not reached. Number
    // 9 is beyond the six tiers and is a bad argument.
    EXPECT_EQ(ask(*session, M_Activity::getDailyRechargeAward, 1).errorCode, ActivityError::rechargeTierNotReady);
    EXPECT_EQ(ask(*session, M_Activity::getDailyRechargeAward, 3).errorCode, ActivityError::rechargeTierNotReady);
    EXPECT_EQ(ask(*session, M_Activity::getDailyRechargeAward, 9).errorCode, SystemError::argument);
    EXPECT_EQ(statuses(M_Activity::getDailyRechargeInfo), (std::vector<int>{3, 2, 1, 1, 1, 1}));
    auto info = ask(*session, M_Activity::getDailyRechargeInfo).data;
    EXPECT_EQ(info->price(), 200'000);

    // The next day counts afresh; the cumulative recharge keeps the whole cycle's.
    clock->setEpochMillis((ACTIVE_NOON + 86'400) * 1000);
    EXPECT_EQ(statuses(M_Activity::getDailyRechargeInfo), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    recharge(60'000);
    EXPECT_EQ(statuses(M_Activity::getDailyRechargeInfo), (std::vector<int>{2, 1, 1, 1, 1, 1}));
    // The cumulative total spans both days: 200'000 + 60'000 = 260'000.
    EXPECT_EQ(ask(*session, M_Activity::getRoundRechargeInfo).data->price(), 260'000);
    EXPECT_EQ(statuses(M_Activity::getRoundRechargeInfo), (std::vector<int>{2, 1, 1, 1, 1, 1}));
}

TEST_F(WelfareServerTest, ACumulativeTierPaysOnceACycleAndNotInItsIdleWeek) {
    recharge(600'000);
    EXPECT_TRUE(ask(*session, M_Activity::getRoundRechargeAward, 2).ok());
    EXPECT_EQ(ask(*session, M_Activity::getRoundRechargeAward, 2).errorCode, ActivityError::rechargeTierNotReady);
    // The 600'000 reached two tiers and the second is taken, so the first is still open when the
    // idle week comes.
    EXPECT_EQ(statuses(M_Activity::getRoundRechargeInfo), (std::vector<int>{2, 3, 1, 1, 1, 1}));

    clock->setEpochMillis((ACTIVE_NOON + WEEK) * 1000);
    // Being ready does not help here: the end of the activity is checked ahead of the tier's
    // state.
    EXPECT_EQ(ask(*session, M_Activity::getRoundRechargeAward, 1).errorCode, ActivityError::rechargeActivityEnded);
    EXPECT_EQ(ask(*session, M_Activity::getDailyRechargeAward, 1).errorCode, ActivityError::rechargeActivityEnded);
}

TEST_F(WelfareServerTest, TheFirstShareOfADayPaysTheDayShareAward) {
    const int64_t gold = role().gold;
    auto paid = ask(*session, M_Activity::shareSuccess);
    ASSERT_TRUE(paid.ok());
    EXPECT_EQ(paid.data->goods_id(), 1);
    EXPECT_EQ(paid.data->amount(), 2000);
    EXPECT_EQ(role().gold, gold + 2000);
    EXPECT_EQ(ask(*session, M_Activity::shareSuccess).errorCode, ActivityError::sharedToday);
    clock->setEpochMillis((ACTIVE_NOON + 86'400) * 1000);
    EXPECT_TRUE(ask(*session, M_Activity::shareSuccess).ok());
    // Two shares on two days make 2 * 2000; the refused one in between paid nothing.
    EXPECT_EQ(role().gold, gold + 4000);
}

}  // namespace
}  // namespace ondavel::test
