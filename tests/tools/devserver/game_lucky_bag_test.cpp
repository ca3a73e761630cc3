/*
 * Opens lucky bags and compares what comes back with the configuration table, the role records and
 * the pushes to a second player. The reply to an opening lists table row ids, and the row tells
 * whether the win is announced and whether it is a voucher. The first test draws in bulk and
 * counts both kinds; the second checks which openings are refused and what they leave untouched.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/errors/game_error.h"
#include "app/messages/m_auth.h"
#include "app/messages/m_lucky_bag.h"
#include "config/lucky_bag_config.h"
#include "dev_server_fixture.h"
#include "devserver/game_features.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "lib/session/system_error.h"
#include "proto/auth.pb.h"
#include "proto/lucky_bag.pb.h"

namespace ondavel::test {
namespace {

// The lucky bags as the local server keeps them: drawn by the table's weights, and the big wins told to everyone.
class LuckyBagServerTest : public DevServerTest {
protected:
    struct Player {
        std::unique_ptr<Session> session;
        int32_t roleId = 0;
    };
    // The Player may be moved freely, because the listener is added later by the test and captures
    // none of its address.
    Player join(const std::string& account, const std::string& nickname) {
        Player player{connect()};
        player.roleId = playAs(*player.session, account, nickname);
        return player;
    }
    RoleRecord& role(const Player& player) { return *server.state().roles().find(player.roleId); }
};

TEST_F(LuckyBagServerTest, BagsAreDrawnByWeightAndTheNoticedWinsReachEveryPlayer) {
    Player opener = join("opener", "Opener");
    Player watcher = join("watcher", "Watcher");
    std::vector<lucky_bag::WinRecord> heard;
    // The watcher listens, not the opener, so the pushes prove that wins reach a player who opened
    // nothing.
    watcher.session->addEventListener(owner, M_LuckyBag::onSysBagOpen,
                                      [&](const ServerEvent<lucky_bag::WinRecord>& event) {
                                          if (event.data) heard.push_back(*event.data);
                                      });
    role(opener).gold = 1'000'000'000;
    const auto& table = server.state().table<LuckyBagConfig>();
    int noticed = 0;
    size_t vouchers = 0;
    // A thousand bags: a noticed row (46 in 4426) all but surely comes up.
    for (int i = 0; i < 100; ++i) {
        const auto opened = ask(*opener.session, M_LuckyBag::open, 10);
        ASSERT_TRUE(opened.ok());
        ASSERT_EQ(opened.data->data_size(), 10);
        for (int32_t id : opened.data->data()) {
            const LuckyBagConfig* row = table.find(id);
            ASSERT_NE(row, nullptr);
            // The summing-up row weighs nothing and is never drawn.
            EXPECT_GT(row->weight, 0);
            noticed += row->notice;
            if (row->award.prizeId) ++vouchers;
        }
    }
    // Vouchers are kept as the role's prizes, to be handed over.
    EXPECT_EQ(role(opener).luckyBagPrizes.size(), vouchers);
    // Waiting for at least the expected number lets the equality below catch surplus pushes too.
    ASSERT_TRUE(pumpUntil([&] { return static_cast<int>(heard.size()) >= noticed; }, Session::pollInterval));
    // Guards heard[0]: with nothing noticed the wait would end at once on an empty list.
    ASSERT_GT(noticed, 0);
    EXPECT_EQ(static_cast<int>(heard.size()), noticed);
    EXPECT_EQ(heard[0].nickname(), "Opener");
    const auto info = ask(*watcher.session, M_LuckyBag::getInfo);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info.data->sys_records(0).nickname(), "Opener");
    EXPECT_EQ(info.data->bag_num(), 3);
    // The announced wins are shared, but the watcher's own records stay empty and his three bags
    // untouched.
    EXPECT_EQ(info.data->self_records_size(), 0);
}

TEST_F(LuckyBagServerTest, OnlyOneOrTenBagsOpenAndTheMissingOnesMustBePaid) {
    Player opener = join("opener", "Opener");
    EXPECT_EQ(ask(*opener.session, M_LuckyBag::open, 3).errorCode, SystemError::argument);
    role(opener).luckyBags = 2;
    // Ten bags less the two owned leaves 8 to buy, and the role is one gold short of their price.
    role(opener).gold = 8 * luckyBagPrice - 1;
    EXPECT_EQ(ask(*opener.session, M_LuckyBag::open, 10).errorCode, GameError::goldNotEnough);
    // A refusal takes nothing: the two owned bags are not used up towards the ten.
    EXPECT_EQ(role(opener).luckyBags, 2);
    EXPECT_TRUE(role(opener).luckyBagWins.empty());
    // A single bag comes out of the owned ones, so their number drops from 2 to 1.
    EXPECT_TRUE(ask(*opener.session, M_LuckyBag::open, 1).ok());
    EXPECT_EQ(role(opener).luckyBags, 1);
    ASSERT_EQ(role(opener).luckyBagDrawn.size(), 1U);
}

}  // namespace
}  // namespace ondavel::test
