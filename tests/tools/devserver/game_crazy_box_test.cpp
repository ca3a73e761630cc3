/*
 * Opens crazy boxes through requests and checks each prize against the configuration table that
 * the server draws from. A reply to an opening carries the id of a table row, which leads to the
 * prize's cycle, content and award. One test spends the chances of a new role and meets each
 * refusal; the other gives the role enough recharge for everything and walks through the six
 * cycles in order. Both read the role record directly to see what was really paid out.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/errors/activity_error.h"
#include "app/messages/m_auth.h"
#include "app/messages/m_crazy_box.h"
#include "config/crazy_box_config.h"
#include "dev_server_fixture.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/auth.pb.h"
#include "proto/crazy_box.pb.h"

namespace ondavel::test {
namespace {

// Recharged yuan that earn every chance of all six cycles.
constexpr int64_t EVERY_CHANCE = 11'000;

// The crazy box as the local server keeps it: chances from the recharge targets, prizes placed without repeats, the
// cycles one after another.
class CrazyBoxServerTest : public DevServerTest {
protected:
    CrazyBoxServerTest() {
        session = connect();
        roleId = playAs(*session, "cara", "Cara");
    }
    RoleRecord& role() { return *server.state().roles().find(roleId); }
    // A failed request yields an empty message instead of an empty optional, so a test fails on
    // its expectations and not on a bad access.
    crazy_box::CrazyBoxInfo info() {
        return ask(*session, M_CrazyBox::getInfo).data.value_or(crazy_box::CrazyBoxInfo());
    }

    std::unique_ptr<Session> session;
    int32_t roleId = 0;
};

TEST_F(CrazyBoxServerTest, ANewRoleHasTwoChancesAndEveryOtherOpeningIsRefusedWithItsCode) {
    EXPECT_EQ(info().left_times(), 2);
    EXPECT_EQ(info().cycle(), 1);
    const auto first = ask(*session, M_CrazyBox::openBox, 4);
    ASSERT_TRUE(first.ok());
    const CrazyBoxConfig* prize = server.state().table<CrazyBoxConfig>().find(*first.data);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->cycle, 1);
    EXPECT_EQ(role().lastDrawn, std::vector<std::string>{prize->content});
    // One chance is still left here, so this refusal and the two below come from the position
    // itself. Positions run from 1 to 12, and 0 and 13 lie just outside.
    EXPECT_EQ(ask(*session, M_CrazyBox::openBox, 4).errorCode, ActivityError::crazyBoxOpened);
    EXPECT_EQ(ask(*session, M_CrazyBox::openBox, 0).errorCode, SystemError::argument);
    EXPECT_EQ(ask(*session, M_CrazyBox::openBox, 13).errorCode, SystemError::argument);
    EXPECT_TRUE(ask(*session, M_CrazyBox::openBox, 5).ok());
    // Box 6 is closed and in range; what is missing is a third chance.
    EXPECT_EQ(ask(*session, M_CrazyBox::openBox, 6).errorCode, ActivityError::crazyTimesNotEnough);
    const auto shown = info();
    EXPECT_EQ(std::vector<int>(shown.position_ids().begin(), shown.position_ids().end()), (std::vector<int>{4, 5}));
    // box_infos runs parallel to position_ids: index 0 holds the prize of position 4, the first
    // one opened.
    EXPECT_EQ(shown.box_infos(0), *first.data);
    EXPECT_EQ(shown.left_times(), 0);
}

TEST_F(CrazyBoxServerTest, EachCycleHoldsItsTwelvePrizesOnceAndPaysTheirGoldThenTheLastStaysDone) {
    role().chargeNum = EVERY_CHANCE;
    const auto rows = server.state().table<CrazyBoxConfig>();
    for (int cycle = 1; cycle <= 6; ++cycle) {
        ASSERT_EQ(info().cycle(), cycle);
        // The recharge covers 72 chances, six cycles of 12, but only those of the current cycle
        // are shown.
        EXPECT_EQ(info().left_times(), 12);
        const int64_t gold = role().gold;
        int64_t paid = 0;
        std::set<int> ids;
        // Going from 12 down to 1 shows that boxes need not be opened in ascending order.
        for (int pos = 12; pos >= 1; --pos) {
            const auto opened = ask(*session, M_CrazyBox::openBox, pos);
            ASSERT_TRUE(opened.ok()) << cycle << " " << pos;
            const CrazyBoxConfig* prize = rows.find(*opened.data);
            ASSERT_NE(prize, nullptr);
            EXPECT_EQ(prize->cycle, cycle);
            ids.insert(prize->id);
            // Guns are left out of the sum because they go to the role's guns and not to its gold.
            if (!prize->award.isGun()) paid += prize->award.amount;
        }
        // A set drops duplicates, so 12 ids from 12 openings mean that no prize came twice.
        EXPECT_EQ(ids.size(), 12U);
        EXPECT_EQ(role().gold, gold + paid);
        EXPECT_NE(std::ranges::find(role().guns, 12), role().guns.end());
    }
    EXPECT_EQ(info().cycle(), 6);
    EXPECT_EQ(info().position_ids_size(), 12);
    EXPECT_EQ(info().left_times(), 0);
    // The box is open and no chance is left, so both refusals would fit; the opened box is the one
    // reported.
    EXPECT_EQ(ask(*session, M_CrazyBox::openBox, 1).errorCode, ActivityError::crazyBoxOpened);
}

}  // namespace
}  // namespace ondavel::test
