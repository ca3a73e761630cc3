// The arena's rankings on the local server: the scores of the day and of the week from the roles' finished matches,
// beside the steady robots, the settlements that hand out the places' prizes, and the player's past matches.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/messages/m_auth.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_rank.h"
#include "config/arena_rank_config.h"
#include "dev_server_fixture.h"
#include "devserver/arena_ranks.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/auth.pb.h"
#include "proto/catch_fish.pb.h"
#include "proto/rank.pb.h"

namespace ondavel::test {
namespace {

constexpr int64_t DAY = 24 * 3600;
// The robots score 96 400, 72 800, ... a day and five times that a week, so these come first and second in a day
// and fourth and sixth (seventh behind the fourth) in a week.
constexpr int64_t WINNING = 200'000;
constexpr int64_t SECOND = 80'000;

class ArenaRankServerTest : public DevServerTest {
protected:
    struct Player {
        std::unique_ptr<Session> session;
        int32_t roleId = 0;
    };
    Player join(const std::string& account) {
        Player player{.session = connect()};
        player.roleId = playAs(*player.session, account, account, 2);
        return player;
    }
    RoleRecord& role(const Player& player) { return *server.state().roles().find(player.roleId); }
    // A match of the role that ended `ago` seconds before now.
    void played(const Player& player, int64_t score, int64_t ago = 0, int32_t rank = 1) {
        role(player).arenaResults.push_back(
            {.type = 2, .level = 1, .time = server.state().now() - ago, .rank = rank, .score = score});
    }
    rank::ArenaRankList day(const Player& player) {
        return ask(*player.session, M_Rank::getArenaDayInfo).data.value_or(rank::ArenaRankList());
    }
    rank::ArenaRankList week(const Player& player) {
        return ask(*player.session, M_Rank::getArenaWeekInfo).data.value_or(rank::ArenaRankList());
    }
    std::vector<rank::ArenaRankAwardItem> prizes(const Player& player) {
        const auto reply = ask(*player.session, M_Rank::getAwardInfo).data.value_or(rank::ArenaRankAwards());
        return {reply.list().begin(), reply.list().end()};
    }
    static int posOf(const rank::ArenaRankList& list, const std::string& nickname) {
        for (const auto& row : list.list())
            if (row.nickname() == nickname) return row.pos();
        return 0;
    }
    std::string prizeName(int type, int rank) {
        for (const auto& row : server.state().table<ArenaRankConfig>().rows())
            if (row.type == type && row.rank == rank) return row.name;
        return {};
    }
};

TEST_F(ArenaRankServerTest, TheDayAndTheWeekSumTheMatchesOfTheirPeriodBesideTheRobots) {
    // The manual clock starts on a Thursday morning in its zone: the week began three days ago.
    const Player alice = join("alice");
    const Player bob = join("bob");
    played(alice, 150'000);
    played(alice, 100'000, 3600);
    played(alice, 900'000, DAY);        // yesterday: this week only
    played(alice, 9'000'000, 4 * DAY);  // last week
    played(bob, 60'000);
    played(bob, 60'000, 2 * 3600);

    const auto today = day(alice);
    ASSERT_GE(today.list_size(), 2);
    EXPECT_LE(today.list_size(), static_cast<int>(ArenaRanks::PLACES));
    EXPECT_EQ(today.list(0).nickname(), "alice");
    EXPECT_EQ(today.list(0).score(), 250'000);
    EXPECT_EQ(today.list(0).award_name(), prizeName(1, 1));
    // Bob's 120 000 is above the best robot's 96 400.
    EXPECT_EQ(posOf(today, "bob"), 2);
    EXPECT_EQ(today.list(1).score(), 120'000);
    for (int i = 0; i < today.list_size(); ++i) {
        EXPECT_EQ(today.list(i).pos(), i + 1);
        if (i > 0) {
            EXPECT_GE(today.list(i - 1).score(), today.list(i).score());
        }
    }
    // Nothing has been settled yet.
    EXPECT_EQ(today.last_pos(), 0);

    const auto thisWeek = week(bob);
    EXPECT_EQ(thisWeek.list(0).nickname(), "alice");
    EXPECT_EQ(thisWeek.list(0).score(), 1'150'000);
    EXPECT_EQ(thisWeek.list(0).award_name(), prizeName(2, 1));
    EXPECT_EQ(thisWeek.last_pos(), 0);

    // A role without a match of the day is not ranked, and the robots alone keep the list from being empty.
    const Player carol = join("carol");
    EXPECT_EQ(posOf(day(carol), "carol"), 0);
    EXPECT_GT(day(carol).list_size(), 0);
}

TEST_F(ArenaRankServerTest, EqualScoresKeepTheSameOrderAtEveryAnswer) {
    const Player first = join("first");
    const Player second = join("second");
    played(second, SECOND);
    played(first, SECOND);
    const auto once = day(first);
    const auto again = day(second);
    EXPECT_EQ(posOf(once, "first"), 2);
    EXPECT_EQ(posOf(once, "second"), 3);
    EXPECT_EQ(posOf(again, "first"), 2);
    EXPECT_EQ(posOf(again, "second"), 3);
}

TEST_F(ArenaRankServerTest, ASettlementHandsOutThePrizesAndStartsTheRankingsAfresh) {
    const Player alice = join("alice");
    const Player bob = join("bob");
    played(alice, WINNING);
    played(bob, SECOND);
    EXPECT_TRUE(prizes(alice).empty());

    server.state().arenaRanks().settleNow();
    const auto today = day(alice);
    EXPECT_EQ(today.last_pos(), 1);
    EXPECT_EQ(day(bob).last_pos(), 3);
    EXPECT_EQ(week(alice).last_pos(), 4);
    EXPECT_EQ(week(bob).last_pos(), 7);
    // The settled matches count no more: only the robots are ranked until the next match.
    EXPECT_EQ(posOf(today, "alice"), 0);
    EXPECT_EQ(posOf(week(alice), "alice"), 0);
    clock->advance(1);
    played(alice, SECOND);
    EXPECT_EQ(posOf(day(alice), "alice"), 2);

    // Both rankings' prizes, the latest first, not handed over yet and dated on the day of the settlement.
    const auto won = prizes(alice);
    ASSERT_EQ(won.size(), 2U);
    EXPECT_EQ(won[0].rank_type(), ArenaRanks::WEEKLY);
    EXPECT_EQ(won[1].rank_type(), ArenaRanks::DAILY);
    EXPECT_EQ(won[0].pos(), 4);
    EXPECT_EQ(won[1].pos(), 1);
    for (const auto& prize : won) {
        EXPECT_EQ(prize.award_name(), prizeName(prize.rank_type(), prize.pos()));
        EXPECT_EQ(prize.status(), ArenaRanks::DOING);
        EXPECT_EQ(prize.time(), "2026-01-01");
    }
    EXPECT_EQ(prizes(bob).size(), 2U);
    EXPECT_EQ(prizes(bob)[0].pos(), 7);
    EXPECT_EQ(prizes(bob)[1].pos(), 3);
}

TEST_F(ArenaRankServerTest, MidnightSettlesTheDayAndMondayTheWeek) {
    const Player alice = join("alice");
    played(alice, SECOND);
    // Thursday 08:00 in the clock's zone: 16 hours to midnight.
    clock->advance(16 * 3600 + 1);
    EXPECT_EQ(day(alice).last_pos(), 2);
    EXPECT_EQ(week(alice).last_pos(), 0);
    auto won = prizes(alice);
    ASSERT_EQ(won.size(), 1U);
    EXPECT_EQ(won[0].rank_type(), ArenaRanks::DAILY);
    EXPECT_EQ(won[0].time(), "2026-01-01");

    // Another day without a match: the last settled day had no place for her.
    clock->advance(DAY);
    EXPECT_EQ(day(alice).last_pos(), 0);
    // Monday: the week that held her match is settled.
    clock->advance(2 * DAY);
    EXPECT_EQ(week(alice).last_pos(), 6);
    won = prizes(alice);
    ASSERT_EQ(won.size(), 2U);
    EXPECT_EQ(won[0].rank_type(), ArenaRanks::WEEKLY);
    EXPECT_EQ(won[0].time(), "2026-01-04");
}

TEST_F(ArenaRankServerTest, ThePastMatchesComeNewestFirst) {
    const Player alice = join("alice");
    EXPECT_EQ(ask(*alice.session, M_CatchFish::getArenaResults).data.value_or(catch_fish::ArenaResults()).items_size(),
              0);
    role(alice).arenaResults.push_back({.type = 2, .level = 1, .time = 1000, .rank = 1, .award = 19, .goodsId = 2});
    role(alice).arenaResults.push_back({.type = 2, .level = 3, .time = 2000, .rank = 4, .award = 0, .goodsId = 0});
    const auto reply = ask(*alice.session, M_CatchFish::getArenaResults).data.value_or(catch_fish::ArenaResults());
    ASSERT_EQ(reply.items_size(), 2);
    EXPECT_EQ(reply.items(0).time(), 2000);
    EXPECT_EQ(reply.items(0).level(), 3);
    EXPECT_EQ(reply.items(0).rank(), 4);
    EXPECT_EQ(reply.items(0).award(), 0);
    EXPECT_EQ(reply.items(1).award(), 19);
    EXPECT_EQ(reply.items(1).goods_id(), 2);
}

}  // namespace
}  // namespace ondavel::test
