// The treasure hunt's rounds as the local server keeps them: numbered entries, a draw when a round fills, and the
// joins it refuses.
#include "devserver/fund_hall.h"

#include <gtest/gtest.h>

namespace ondavel::test {
namespace {

// 2026-01-01 12:00:00 local.
constexpr int64_t START = 1'767'268'800'000;
// 10 entries a round, 3 taken at the start.
constexpr int32_t SMALL = 3;

TEST(FundHallTest, EveryPrizeStartsWithTwoDrawnRoundsAndTheThirdBegun) {
    const FundHall hall(START);
    ASSERT_FALSE(hall.items().empty());
    for (const auto& item : hall.items()) {
        SCOPED_TRACE(item.title);
        ASSERT_EQ(item.rounds.size(), 3U);
        EXPECT_TRUE(item.rounds[0].drawn && item.rounds[1].drawn);
        EXPECT_FALSE(item.open().drawn);
        EXPECT_EQ(item.open().number, 3);
        EXPECT_EQ(item.open().entries.size(), 3U);
        EXPECT_TRUE(FundHall::isRobot(item.rounds[1].winnerId));
    }
}

TEST(FundHallTest, TheEntryThatFillsARoundDrawsItByTheFormula) {
    FundHall hall(START);
    hall.join(SMALL, 6, 7, "Ann", START + 1'234);
    const FundHall::Round& open = hall.find(SMALL)->open();
    EXPECT_EQ(open.countOf(7), 6);
    EXPECT_EQ(open.entries.back().ticket, FundHall::firstTicket + 8);
    ASSERT_EQ(hall.check(SMALL, 3, 1), FundHall::Joined::ok);
    hall.join(SMALL, 1, 8, "Bo", START + 61'005);

    const FundHall::Item& item = *hall.find(SMALL);
    ASSERT_EQ(item.rounds.size(), 4U);
    const FundHall::Round& drawn = item.rounds[2];
    ASSERT_TRUE(drawn.drawn);
    EXPECT_EQ(item.open().number, 4);
    EXPECT_TRUE(item.open().entries.empty());
    // A: the time-of-day numbers of the last ten entries of the hall, newest first: 12:01:01.005, then six at
    // 12:00:01.234, then the three that opened the round.
    ASSERT_EQ(drawn.records.size(), FundHall::formulaRecords);
    EXPECT_EQ(drawn.records[0].num, 120'101'005);
    EXPECT_EQ(drawn.records[0].nickname, "Bo");
    EXPECT_EQ(drawn.records[1].num, 120'001'234);
    int64_t sum = 0;
    for (const auto& record : drawn.records) sum += record.num;
    EXPECT_EQ(drawn.aPoint, sum);
    EXPECT_EQ(drawn.winNum, sum % 10 + FundHall::firstTicket);
    const auto& holder = drawn.entries[static_cast<size_t>(drawn.winNum - FundHall::firstTicket)];
    EXPECT_EQ(drawn.winnerId, holder.roleId);
    EXPECT_EQ(drawn.winner, holder.nickname);
    EXPECT_EQ(drawn.endMillis, START + 61'005);
}

TEST(FundHallTest, AJoinOutsideTheOpenRoundOrItsFreeEntriesIsRefused) {
    const FundHall hall(START);
    EXPECT_EQ(hall.check(999, 3, 1), FundHall::Joined::noItem);
    EXPECT_EQ(hall.check(SMALL, 2, 1), FundHall::Joined::staleRound);
    EXPECT_EQ(hall.check(SMALL, 4, 1), FundHall::Joined::staleRound);
    EXPECT_EQ(hall.check(SMALL, 3, 0), FundHall::Joined::badCount);
    EXPECT_EQ(hall.check(SMALL, 3, -2), FundHall::Joined::badCount);
    EXPECT_EQ(hall.check(SMALL, 3, 8), FundHall::Joined::tooMany);
    EXPECT_EQ(hall.check(SMALL, 3, 7), FundHall::Joined::ok);
}

}  // namespace
}  // namespace ondavel::test
