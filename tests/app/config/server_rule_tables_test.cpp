// The tables that ship for the game server alone: they load from the built resources by their names, hold the rows
// the server expects, and keep their stored expressions as data.
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/boss_refresh.h"
#include "config/config_tables.h"
#include "config/fish_group_rule.h"
#include "config/fish_refresh.h"
#include "config/fish_strikes_refresh.h"
#include "config/miss_rate_addition.h"
#include "config/novice_protection.h"
#include "config/pool.h"
#include "config/private_benefit.h"
#include "config/protect_rate_addition.h"
#include "config/random_resource.h"
#include "config/stock.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "support/paths.h"

namespace ondavel {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The tables of the built resources, through the search paths as the client reads them.
class ServerRuleTables : public ::testing::Test {
protected:
    // The search path is added before a test can ask for a table, as get finds its file through
    // it. Each test has its own fixture, and so its own engine and tables.
    ServerRuleTables() { _engine.files().addSearchPath(test::resDir()); }

    // Gives the tests access to the private ConfigTables.
    template <class Row>
    ConfigTable<Row> table() {
        return _tables.get<Row>();
    }

private:
    // Declared before the tables, so it is built before them and destroyed after them.
    Engine _engine;
    ConfigTables _tables;
};

TEST_F(ServerRuleTables, TablesOfColumnsAloneShipEmptyAndReadRowsOfTheirShape) {
    // With no shipped rows to look at, the shape of these three tables is checked on the rows
    // written out below.
    EXPECT_TRUE(table<BossRefresh>().empty());
    EXPECT_TRUE(table<FishRefresh>().empty());
    EXPECT_TRUE(table<FishStrikesRefresh>().empty());

    const auto bosses = ConfigTable<BossRefresh>::parse(
        "boss_refresh", R"([{"type": 3, "interval": 600, "week": 6, "day": "20:00-22:00"}, {"type": 4,
                            "interval": 900, "week": 7, "day": "12:00-13:00"}])");
    ASSERT_EQ(bosses.size(), 2U);
    // These rows are reached by position, in the order of the text.
    EXPECT_EQ(bosses.rows()[1].interval, 900);
    EXPECT_EQ(bosses.rows()[0].day, "20:00-22:00");
    const auto strikes =
        ConfigTable<FishStrikesRefresh>::parse("fish_strikes_refresh", R"([{"types": [1, 2, 5], "ratio": 3000}])");
    EXPECT_EQ(strikes.rows()[0].types, (std::vector<int>{1, 2, 5}));
    const auto fish = ConfigTable<FishRefresh>::parse("fish_refresh", R"([{"type": 2, "interval": 30}])");
    EXPECT_EQ(fish.rows()[0].type, 2);
    // A row without one of the columns is a packaging error naming it.
    EXPECT_THAT([] { ConfigTable<FishRefresh>::parse("fish_refresh", R"([{"type": 2}])"); },
                ThrowsMessage<ProgramError>(HasSubstr("interval")));
}

// The groups come in threes that share a path group, and the loops rebuild the expected row from
// the group's place in its three.
TEST_F(ServerRuleTables, FishGroupsAreKeyedByGroupAndKeepTheirBirthRuleAsData) {
    const auto groups = table<FishGroupRule>();
    ASSERT_EQ(groups.size(), 20U);
    // The fish counts of the first, second and third group of a three.
    const std::vector<int> counts{5, 6, 8};
    // Each pair is the first group id of a three and the path group they share.
    const std::vector<std::pair<int, int>> pathGroups{{1, 1}, {4, 2}, {7, 3}, {10, 4}, {13, 1}, {16, 2}, {19, 3}};
    for (auto [first, pathGroup] : pathGroups)
        for (int k = 0; k < 3 && first + k <= 20; ++k) {
            const FishGroupRule* group = groups.find(first + k);
            ASSERT_NE(group, nullptr) << first + k;
            EXPECT_EQ(group->type, 1);
            EXPECT_EQ(group->pathGroup, pathGroup) << group->id;
            EXPECT_EQ(group->count, counts[static_cast<size_t>(k)]) << group->id;
            // The first number of the rule is 1 for groups 1 to 12 and 3 for groups 13 to 20; the
            // other three numbers are the same throughout.
            const double kind = group->id <= 12 ? 1 : 3;
            const std::vector<FishGroupRule::BornEntry> rule{{kind, 1, 0.3, 4}};
            EXPECT_EQ(group->bornRule, rule) << group->id;
        }
    // The row keeps the stored text as well as the parsed entries, with its spaces as written.
    EXPECT_EQ(groups.find(1)->bornRuleText, "{{1, 1, 0.3, 4}}");
    // One past the last group: an unknown id gives null.
    EXPECT_EQ(groups.find(21), nullptr);
}

TEST(FishGroupBornRule, ReadsListsOfFourNumbersAndNothingThatComputes) {
    std::vector<FishGroupRule::BornEntry> rule;
    // Spaces may stand around braces, commas and numbers, and fractions and negative numbers are
    // read.
    EXPECT_TRUE(FishGroupRule::parseBornRule(" { {1,2,-0.5,4} , {3, 1, 0.25, 8} } ", rule));
    EXPECT_EQ(rule, (std::vector<FishGroupRule::BornEntry>{{1, 2, -0.5, 4}, {3, 1, 0.25, 8}}));
    // An empty list is valid and replaces the two entries read before. An empty text, among the
    // refused ones below, is not.
    EXPECT_TRUE(FishGroupRule::parseBornRule("{}", rule));
    EXPECT_TRUE(rule.empty());
    // A known value to start from, so that a refused text which touched the output would show.
    rule = {{1, 1, 1, 1}};
    // An entry has exactly four plain numbers. Three or five are refused, and so are sums, names,
    // calls, exponents, nan, a missing brace and text after the end. "1+3" is refused and not read
    // as 4, so nothing in the column is ever evaluated.
    for (const char* refused :
         {"{{1, 1, 0.3}}", "{{1, 1, 0.3, 4, 5}}", "{{1, 1, 0.3, 1+3}}", "{{1, 1, 0.3, x}}", "{{1, 1, 0.3, os.exit()}}",
          "{{1, 1, 0.3, 4}", "{{1, 1, 0.3, 4}} x", "", "{{1, 1, 0.3, 1e9}}", "{{1, 1, 0.3, nan}}"}) {
        EXPECT_FALSE(FishGroupRule::parseBornRule(refused, rule)) << refused;
        EXPECT_EQ(rule, (std::vector<FishGroupRule::BornEntry>{{1, 1, 1, 1}})) << refused;
    }
    EXPECT_THAT(
        [] {
            // When the rule can't be read the whole table fails to load, and the error names the
            // column.
            ConfigTable<FishGroupRule>::parse(
                "fish_group", R"([{"groupId": 1, "type": 1, "pathGroup": 1, "count": 5, "bornRule": "{{1, 2}}"}])");
        },
        ThrowsMessage<ProgramError>(HasSubstr("bornRule")));
}

TEST_F(ServerRuleTables, BonusTablesHoldTheirCurves) {
    const auto misses = table<MissRateAddition>();
    ASSERT_EQ(misses.size(), 96U);
    // The rows count the misses from 1 without a gap, so the row at position i is for i + 1
    // misses.
    for (size_t i = 0; i < misses.size(); ++i) EXPECT_EQ(misses.rows()[i].miss, static_cast<int>(i) + 1);
    // The samples lie on a straight line, 10000 * miss / 48 rounded: 1 miss gives 208, 5 give
    // 1042, 48 give 10000 and 96 give 20000.
    EXPECT_EQ(misses.rows()[0].rate, 208);
    EXPECT_EQ(misses.rows()[4].rate, 1042);
    EXPECT_EQ(misses.rows()[47].rate, 10000);
    EXPECT_EQ(misses.rows()[95].rate, 20000);

    const auto protect = table<ProtectRateAddition>();
    ASSERT_EQ(protect.size(), 100U);
    EXPECT_EQ(protect.rows().front().goldLeft, 10);
    EXPECT_EQ(protect.rows().back().goldLeft, 1000);
    // Pairs of row position and rate. The samples fall quickly at first and then slowly, from
    // 40095 in the first row to 10071 in the last.
    const std::vector<std::pair<size_t, int>> rates{{0, 40095}, {1, 32567}, {9, 20095}, {49, 12399}, {99, 10071}};
    for (auto [at, rate] : rates) EXPECT_EQ(protect.rows()[at].rate, rate) << protect.rows()[at].goldLeft;

    const auto novice = table<NoviceProtection>();
    ASSERT_EQ(novice.size(), 2U);
    EXPECT_EQ(novice.rows()[0].num, 1000);
    EXPECT_EQ(novice.rows()[1].type, 2);
    EXPECT_EQ(novice.rows()[1].num, 3000);
}

TEST_F(ServerRuleTables, PoolAndStockRunInOrderWithTheirRates) {
    const auto pool = table<Pool>();
    ASSERT_EQ(pool.size(), 28U);
    EXPECT_EQ(pool.rows()[0].pool, 0);
    // The only negative rate that can occur: the next row is at 0 and the loop below lets no rate
    // fall.
    EXPECT_EQ(pool.rows()[0].rate, -5000);
    EXPECT_EQ(pool.rows()[1].rate, 0);
    // Starts at 1 because each row is compared with the one before it. The pool must rise
    // strictly, while the rate may stay level.
    for (size_t i = 1; i < pool.size(); ++i) {
        EXPECT_GT(pool.rows()[i].pool, pool.rows()[i - 1].pool);
        EXPECT_GE(pool.rows()[i].rate, pool.rows()[i - 1].rate);
        // From 5000000000 on the rate is flat at 10000.
        if (pool.rows()[i].pool >= 5000000000) {
            EXPECT_EQ(pool.rows()[i].rate, 10000);
        }
    }
    // This value is far beyond 32 bits, so the column needs a 64-bit type.
    EXPECT_EQ(pool.rows().back().pool, 50000000000);

    const auto stock = table<Stock>();
    ASSERT_EQ(stock.size(), 51U);
    // The middle of 51 rows, with 25 on either side of zero.
    EXPECT_EQ(stock.rows()[25].stock, 0);
    EXPECT_EQ(stock.rows().front().stock, -600000000);
    for (size_t i = 0; i < stock.size(); ++i) {
        // The stock values mirror each other around the middle row: row 0 holds -600000000, so row
        // 50 must hold 600000000.
        EXPECT_EQ(stock.rows()[i].stock, -stock.rows()[stock.size() - 1 - i].stock);
        EXPECT_EQ(stock.rows()[i].rate, 0);
        EXPECT_EQ(stock.rows()[i].pump, (std::vector<int>{1000, 1000}));
        EXPECT_FALSE(stock.rows()[i].days);
    }
}

TEST_F(ServerRuleTables, BenefitAndRandomRangesRepeatTheirBlocks) {
    const auto benefit = table<PrivateBenefit>();
    ASSERT_EQ(benefit.size(), 39U);
    // Pairs of scale and rate that each group repeats from the start.
    const std::vector<std::pair<int, int>> block{{3333, 6000},  {4000, 8000},    {5000, 10000},
                                                 {6000, 10000}, {7000, 30000},   {8000, 50000},
                                                 {9000, 80000}, {10000, 100000}, {100000, 120000}};
    // Four whole blocks of nine make 36 rows, and the last three begin a fifth. Row 38 has 38 / 9
    // = 4, so group 5, and 38 % 9 = 2, so scale 5000 and rate 10000.
    for (size_t i = 0; i < benefit.size(); ++i) {
        const PrivateBenefit& row = benefit.rows()[i];
        EXPECT_EQ(row.group, static_cast<int>(i / block.size()) + 1);
        EXPECT_EQ(row.scale, block[i % block.size()].first);
        EXPECT_EQ(row.rate, block[i % block.size()].second);
    }

    const auto ranges = table<RandomResource>();
    ASSERT_EQ(ranges.size(), 60U);
    const std::vector<int> recharges{10, 50, 100, 500, 1000};
    // The sixty rows are twelve runs through the five recharges, so i % 5 gives the recharge
    // expected in row i.
    for (size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges.rows()[i].recharge, recharges[i % 5]);
        // Strictly less, so no range is empty or a single value.
        EXPECT_LT(ranges.rows()[i].min, ranges.rows()[i].max);
    }
    EXPECT_EQ(ranges.rows()[0].accumulate, 10);
    EXPECT_DOUBLE_EQ(ranges.rows()[0].min, 0.6);
    EXPECT_DOUBLE_EQ(ranges.rows()[0].max, 0.8);
    EXPECT_DOUBLE_EQ(ranges.rows()[5].min, 1.2);  // 30 at 10
    // Row 55 opens the last run of five, and row 59, checked next, closes it with the recharge of
    // 1000.
    EXPECT_EQ(ranges.rows()[55].accumulate, 100000000);
    EXPECT_DOUBLE_EQ(ranges.rows()[59].max, 1.5);
}

}  // namespace
}  // namespace ondavel
