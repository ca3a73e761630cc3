// The own level buttons' steps through a cannon's twenty levels, by the gold's band and the pending band guide, and
// in rooms with a minimum.
#include "app/views/catch_fish/gun_level_ladder.h"

#include <gtest/gtest.h>

namespace ondavel {
namespace {

// Checks which row a press of plus or minus lands on, given the current row, the list's length,
// the gold and whether a band guide is pending. Rows count from 1, so 1 and ROWS are the ends
// between which the steps wrap.
constexpr int ROWS = 20;

TEST(GunLevelLadderTest, GoldFallsIntoItsBandAtTheEdges) {
    // Each upper bound belongs to the band it closes: 3000 is still band 1, and 3001 starts band
    // 2.
    EXPECT_EQ(GunLevelLadder::bandOf(3000), 1);
    EXPECT_EQ(GunLevelLadder::bandOf(3001), 2);
    EXPECT_EQ(GunLevelLadder::bandOf(50000), 2);
    EXPECT_EQ(GunLevelLadder::bandOf(300000), 3);
    EXPECT_EQ(GunLevelLadder::bandOf(300001), 4);
}

TEST(GunLevelLadderTest, NormalRoomsClimbAndWrapInsideTheBand) {
    struct Case {
        bool plus;
        int row;
        int64_t gold;
        bool pending;
        int expected;
    };
    // With 2000 gold the band ends at row 3: plus wraps 3 to 1 and pulls row 10 back to 3, while
    // minus from 10 just steps to 9. A pending guide replaces the step, as plus from either 1 or
    // 17 gives 3.
    const Case cases[] = {
        {true, 3, 2000, false, 1},     {true, 10, 2000, false, 3},     {false, 1, 2000, false, 3},
        {false, 10, 2000, false, 9},   {true, 1, 10000, true, 3},      {true, 17, 10000, true, 3},
        {false, 3, 10000, true, 6},    {false, 1, 10000, true, 6},     {false, 2, 10000, true, 1},
        {true, 20, 5000000, false, 1}, {false, 1, 5000000, false, 20},
    };
    for (const Case& c : cases) {
        const int row = c.plus ? GunLevelLadder::plus(c.row, ROWS, c.gold, c.pending)
                               : GunLevelLadder::minus(c.row, ROWS, c.gold, c.pending);
        EXPECT_EQ(row, c.expected) << (c.plus ? "plus" : "minus") << " at row " << c.row << " with " << c.gold
                                   << (c.pending ? " and a band guide" : "");
    }
}

TEST(GunLevelLadderTest, RoomsWithAMinimumWrapBetweenItAndTheLastRow) {
    EXPECT_EQ(GunLevelLadder::plusInRoom(20, ROWS, 3), 3);
    EXPECT_EQ(GunLevelLadder::plusInRoom(3, ROWS, 3), 4);
    EXPECT_EQ(GunLevelLadder::minusInRoom(3, ROWS, 3), 20);
    EXPECT_EQ(GunLevelLadder::minusInRoom(20, ROWS, 3), 19);
}

TEST(GunLevelLadderTest, AShortListKeepsEveryAnswerOnIt) {
    EXPECT_EQ(GunLevelLadder::minus(1, 5, 5000000, false), 5);
    // The guide's target is held to the list's end, so five rows answer 5.
    EXPECT_EQ(GunLevelLadder::plus(1, 5, 5000000, true), 5);
    EXPECT_EQ(GunLevelLadder::plus(5, 5, 5000000, false), 1);
}

}  // namespace
}  // namespace ondavel
