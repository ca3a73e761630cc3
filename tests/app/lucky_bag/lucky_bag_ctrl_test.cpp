// The lucky bags from the login on: the info answer, the count and win pushes, and the "Bag" red point.
#include "app/ctrls/lucky_bag_ctrl.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_lucky_bag.h"
#include "devserver/game_client.h"
#include "proto/lucky_bag.pb.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

class LuckyBagCtrlTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ctrls().get<RoleCtrl>().getModel().addEventListener(RoleModel::EVENT_PUSH_RED_POINT, listening,
                                                            [this](const RedPointInfo& point) {
                                                                if (point.name == "Bag") bag.push_back(point.status);
                                                            });
        model().addEventListener(LuckyBagModel::EVENT_LUCKY_BAG_RECORDS, listening,
                                 [this](const LuckyBagRecords& event) { records.push_back(event); });
    }

    LuckyBagModel& model() { return ctrls().get<LuckyBagCtrl>().getModel(); }
    void pushCount(int32_t count) {
        toRole([&](GameClient& client) { client.push(M_LuckyBag::onBagNumUpdate, count); });
        roundTrip();
    }
    void pushWin(const std::string& nickname) {
        lucky_bag::WinRecord win;
        win.set_nickname(nickname);
        win.set_goods_name("30000");
        toRole([&](GameClient& client) { client.push(M_LuckyBag::onSysBagOpen, win); });
        roundTrip();
    }
    void getInfo() {
        ctrls().get<LuckyBagCtrl>().getInfo();
        ASSERT_TRUE(pumpUntil([&] { return model().getInfo() != nullptr; }));
    }

    std::vector<bool> bag;
    std::vector<LuckyBagRecords> records;
    Lifetime listening;
};

TEST_F(LuckyBagCtrlTest, PushesBeforeTheFirstAnswerAreIgnored) {
    pushCount(5);
    pushWin("Tuna");
    EXPECT_EQ(model().getInfo(), nullptr);
    model().checkRedPoint();
    EXPECT_TRUE(bag.empty());
    EXPECT_TRUE(records.empty());

    int answers = 0;
    model().addEventListener(LuckyBagModel::EVENT_GET_LUCKY_BAG_INFO, listening, [&] { ++answers; });
    getInfo();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(model().getBagNum(), 3);
    ASSERT_EQ(model().getInfo()->sysRecords.size(), 4U);
    EXPECT_EQ(model().getInfo()->sysRecords[0].nickname, "深海渔夫");
    EXPECT_TRUE(model().getInfo()->selfRecords.empty());
    EXPECT_EQ(bag, std::vector<bool>{true});
}

TEST_F(LuckyBagCtrlTest, TheCountPushMovesTheRedPointAtOnceWithoutAskingAgain) {
    getInfo();
    int answers = 0;
    int counts = 0;
    model().addEventListener(LuckyBagModel::EVENT_GET_LUCKY_BAG_INFO, listening, [&] { ++answers; });
    model().addEventListener(LuckyBagModel::EVENT_LUCKY_BAG_NUM, listening, [&] { ++counts; });
    pushCount(0);
    pushCount(12);
    EXPECT_EQ(model().getBagNum(), 12);
    EXPECT_EQ(bag, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(counts, 2);
}

TEST_F(LuckyBagCtrlTest, AnnouncedWinsGoFirstAndTheListKeepsItsTenNewest) {
    getInfo();
    for (int i = 1; i <= 7; ++i) pushWin("Player" + std::to_string(i));
    const auto& wins = model().getInfo()->sysRecords;
    ASSERT_EQ(wins.size(), 10U);
    EXPECT_EQ(wins.front().nickname, "Player7");
    EXPECT_EQ(wins.back().nickname, "浪里白条");  // the answer's oldest win left
    ASSERT_EQ(records.size(), 7U);
    EXPECT_FALSE(records[5].remove);
    EXPECT_TRUE(records[6].remove);
    EXPECT_EQ(records[6].type, LuckyBagModel::SYS);
    ASSERT_EQ(records[6].records.size(), 1U);
    EXPECT_EQ(records[6].records[0].goodsName, "30000");
}

TEST_F(LuckyBagCtrlTest, AListenerMayLeaveTheGameWhileAWinIsHandled) {
    getInfo();
    model().addEventListener(LuckyBagModel::EVENT_LUCKY_BAG_RECORDS, listening, [](const LuckyBagRecords&) {
        ctrls().reset();
        session().reset();
    });
    lucky_bag::WinRecord win;
    win.set_nickname("Marlin");
    toRole([&](GameClient& client) {
        client.push(M_LuckyBag::onSysBagOpen, win);
        client.push(M_LuckyBag::onSysBagOpen, win);
    });
    advance(0.5, 0.01);
    EXPECT_EQ(records.size(), 1U);
    EXPECT_FALSE(ctrls().has<LuckyBagCtrl>());
}

}  // namespace
}  // namespace ondavel::test
