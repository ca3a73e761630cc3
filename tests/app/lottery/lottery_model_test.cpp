// The board's model on its own: what a hunt's answer does at once and what waits for the board's call.
#include "app/models/lottery/lottery_model.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/lottery_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/message_catalogue.h"
#include "support/app/app_fixture.h"

namespace ondavel::test {
namespace {

constexpr int GOLD_CELL = 5;
constexpr int TIMED_CANNON_CELL = 2;
constexpr int LOTTERY_CANNON = 11;

class LotteryModelTest : public ::testing::Test {
protected:
    LotteryModelTest() {
        // The controller listens on a session; nothing is sent here.
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
        role().getRoleInfo().nickname = "Marlin";
        model().addEventListener(LotteryModel::EVENT_LOTTERY_SUC, listening,
                                 [this](const LotteryResult& result) { results.push_back(result); });
        model().addEventListener(LotteryModel::EVENT_LOTTERY_RECORDS, listening,
                                 [this](const LotteryRecords& event) { records.push_back(event); });
    }
    LotteryModel& model() { return ctrls().get<LotteryCtrl>().getModel(); }
    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }

    AppFixture fixture;
    Lifetime listening;
    std::vector<LotteryResult> results;
    std::vector<LotteryRecords> records;
};

TEST_F(LotteryModelTest, AHuntAddsItsCannonAtOnceAndAnnouncesTheOwnWinsOnlyWhenTheBoardCalls) {
    model().setInfo({.selfRecords = std::vector<WinRecord>(9, WinRecord{"Marlin", "30000"})});
    model().openSuc({TIMED_CANNON_CELL, GOLD_CELL}, 123);
    EXPECT_EQ(role().getRoleInfo().guns, std::vector<int>{LOTTERY_CANNON});
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].awards, (std::vector<int>{TIMED_CANNON_CELL, GOLD_CELL}));
    EXPECT_EQ(results[0].totalAward, 123);
    // The last hunt of the answer is first; the model keeps its ten newest.
    const auto& own = model().getInfo()->selfRecords;
    ASSERT_EQ(own.size(), LotteryModel::MAX_RECORDS);
    EXPECT_EQ(own[0].goodsName, "30000");
    EXPECT_EQ(own[1].goodsName, "Amarah(1 天)");
    EXPECT_TRUE(records.empty());

    results[0].done();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].type, LotteryModel::SELF);
    EXPECT_TRUE(records[0].remove);
    ASSERT_EQ(records[0].records.size(), 2U);
    EXPECT_EQ(records[0].records[0].goodsName, "Amarah(1 天)");
}

TEST_F(LotteryModelTest, AnAnnouncedWinBeforeTheFirstAnswerIsIgnored) {
    model().addRecord({"Nelayan", "100000"});
    EXPECT_EQ(model().getInfo(), nullptr);
    EXPECT_TRUE(records.empty());
}

}  // namespace
}  // namespace ondavel::test
