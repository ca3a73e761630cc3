// Paths on a small grid in each mode: around walls, through corners or not, refused where no way is, and through
// the owner until it is destroyed.
#include "lib/path_finder/path_finder.h"

#include <cmath>

#include <gtest/gtest.h>

#include "lib/path_finder/path_finder_impl.h"

namespace ondavel {
namespace {

using Cell = PathFinder::Cell;
using Mode = PathFinder::FinderMode;
using Search = PathFinder::SearchMode;
using H = PathFinder::Heuristic;

// 5 x 4, 9 blocks: a wall down column 2 with a gap at the bottom row.
const std::vector<int> WALL = {
    0, 0, 9, 0, 0,  //
    0, 0, 9, 0, 0,  //
    0, 0, 9, 0, 0,  //
    0, 0, 0, 0, 0,  //
};

// Counts a step that changes both x and y as the square root of 2 and other steps as 1. A path of
// one cell has length 0.
double length(const std::vector<Cell>& path) {
    double sum = 0;
    for (size_t i = 1; i < path.size(); ++i)
        sum += (path[i].x != path[i - 1].x && path[i].y != path[i - 1].y) ? std::sqrt(2.0) : 1.0;
    return sum;
}

// Checks that no cell is a block and that neighbours in the path touch, by an edge only unless
// diagonal is set. The index y * 5 + x and the value 9 tie it to grids 5 wide with 9 as the block.
void expectConnected(const std::vector<Cell>& path, const std::vector<int>& grid, bool diagonal) {
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_NE(grid[static_cast<size_t>(path[i].y * 5 + path[i].x)], 9);
        if (i == 0) continue;
        const int dx = std::abs(path[i].x - path[i - 1].x);
        const int dy = std::abs(path[i].y - path[i - 1].y);
        EXPECT_LE(std::max(dx, dy), 1);
        if (!diagonal) {
            EXPECT_EQ(dx + dy, 1);
        }
    }
}

TEST(PathFinder, GoesAroundAWallInEveryMode) {
    struct Case {
        Mode mode;
        Search search;
        H heuristic;
        // False for best-first search, which does not promise a shortest path; its result is only
        // checked for not being shorter than the optimum.
        bool shortest;
        double length;
    };
    // The only gap is (2,3). Four-way that takes 3 down, 4 across and 3 up, so 10. Eight-way with
    // corners closed, the path must enter and leave the gap straight, through (1,3) and (3,3),
    // which leaves one diagonal on each side and 6 straight steps.
    const Case cases[] = {
        {Mode::aStar, Search::fourWay, H::manhattan, true, 10},
        {Mode::dijkstra, Search::fourWay, H::manhattan, true, 10},
        {Mode::bestFirst, Search::fourWay, H::manhattan, false, 10},
        {Mode::aStar, Search::eightWay, H::octile, true, 6 + 2 * std::sqrt(2.0)},
        {Mode::aStar, Search::eightWay, H::euclidean, true, 6 + 2 * std::sqrt(2.0)},
        {Mode::dijkstra, Search::eightWay, H::chebyshev, true, 6 + 2 * std::sqrt(2.0)},
    };
    for (const auto& c : cases) {
        // Packs the three enum values into one number, so a failure shows which case it came from.
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + static_cast<int>(c.search) * 10 + static_cast<int>(c.heuristic));
        PathFinder finder;
        finder.init(c.mode, c.search, c.heuristic, false);
        ASSERT_TRUE(finder.setMapData(WALL, 9, 5, 4));
        const auto path = finder.getPath(0, 0, 4, 0);
        ASSERT_TRUE(path);
        EXPECT_EQ(path->front(), (Cell{0, 0}));
        EXPECT_EQ(path->back(), (Cell{4, 0}));
        expectConnected(*path, WALL, c.search == Search::eightWay);
        if (c.shortest) {
            EXPECT_NEAR(length(*path), c.length, 1e-9);
        } else {
            EXPECT_GE(length(*path), c.length - 1e-9);
        }
    }
}

TEST(PathFinder, ATunnelLetsACornerStepPassBetweenBlocks) {
    // The start (0,0) has blocks at (1,0) and (0,1), so its one way out is the diagonal to (1,1),
    // between their corners. The last argument of init() decides whether that step is allowed.
    const std::vector<int> grid = {
        0, 9, 0, 0, 0,  //
        9, 0, 0, 0, 0,  //
        0, 0, 0, 0, 0,  //
        0, 0, 0, 0, 0,  //
    };
    PathFinder finder;
    finder.init(Mode::aStar, Search::eightWay, H::octile, true);
    ASSERT_TRUE(finder.setMapData(grid, 9, 5, 4));
    EXPECT_EQ(finder.getPath(0, 0, 1, 1), (std::vector<Cell>{{0, 0}, {1, 1}}));
    finder.init(Mode::aStar, Search::eightWay, H::octile, false);
    EXPECT_FALSE(finder.getPath(0, 0, 1, 1));
}

TEST(PathFinder, FindsNothingWhereNoWayIsAndHandsTheAnswerOn) {
    PathFinder finder;
    finder.init(Mode::aStar, Search::fourWay, H::manhattan, false);
    EXPECT_FALSE(finder.getPath(0, 0, 1, 1));  // no grid yet
    ASSERT_TRUE(finder.setMapData(WALL, 9, 5, 4));
    EXPECT_FALSE(finder.getPath(0, 0, 2, 0));   // onto a block
    EXPECT_FALSE(finder.getPath(-1, 0, 1, 0));  // off the grid
    EXPECT_FALSE(finder.getPath(0, 0, 5, 0));
    // The filter closes the gap.
    std::vector<Cell> handed{{7, 7}};
    // The filter returns false for a cell that may not be entered. Closing (2,3) shuts the only
    // gap in the wall.
    const auto none = finder.getPath(
        0, 0, 4, 0, [](int x, int y) { return !(x == 2 && y == 3); },
        [&](const std::vector<Cell>& path) { handed = path; });
    EXPECT_FALSE(none);
    EXPECT_TRUE(handed.empty());
    // An empty filter restricts nothing.
    finder.getPath(0, 3, 1, 3, {}, [&](const std::vector<Cell>& path) { handed = path; });
    EXPECT_EQ(handed, (std::vector<Cell>{{0, 3}, {1, 3}}));
    // A start that is also the target gives a path of that one cell, not an empty result.
    EXPECT_EQ(finder.getPath(3, 3, 3, 3), (std::vector<Cell>{{3, 3}}));

    // New values open the wall; a grid of the wrong size is refused and the old one kept.
    std::vector<int> open(20, 0);
    EXPECT_TRUE(finder.modifyMapData(open));
    EXPECT_EQ(finder.getPath(0, 0, 4, 0)->size(), 5U);
    // Refused because 2 values do not fill 20 cells, and below because 3 do not fill 2 x 2. The
    // width still reads 5 afterwards.
    EXPECT_FALSE(finder.modifyMapData({0, 0}));
    EXPECT_FALSE(finder.setMapData({0, 0, 0}, 9, 2, 2));
    EXPECT_EQ(finder.width(), 5);
}

TEST(PathFinderImpl, FindsUntilItIsDestroyed) {
    PathFinderImpl impl;
    impl.init(Mode::aStar, Search::fourWay, H::manhattan, false);
    ASSERT_TRUE(impl.setMapData(WALL, 9, 5, 4));
    EXPECT_TRUE(impl.getPath(0, 0, 4, 0));
    // Every cell becomes a block, the start included, so no path can remain.
    EXPECT_TRUE(impl.modifyLayerData(std::vector<int>(20, 9)));
    EXPECT_FALSE(impl.getPath(0, 0, 4, 0));
    impl.destroy();
    EXPECT_FALSE(impl.alive());
    // After destroy() a grid is refused even though its size fits, and searches return nothing
    // instead of failing.
    EXPECT_FALSE(impl.setMapData(WALL, 9, 5, 4));
    EXPECT_FALSE(impl.getPath(0, 0, 4, 0));
}

}  // namespace
}  // namespace ondavel
