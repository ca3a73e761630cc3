// The fog of war: which tile each cell shows as vertices clear, the window built around a player, and the cells of
// points on their borders.
#include "app/views/component/war_fog.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "support/app/app_fixture.h"

namespace ondavel {
namespace {

class WarFogTest : public ::testing::Test {
protected:
    WarFog& fog(const WarFogParams& params = {}) { return app.root().add<WarFog>(params); }
    std::string shown(WarFog& f, int row, int col) {
        return app.engine().frames().nameOf(*f.spriteAt(row, col)->frame());
    }
    test::AppFixture app;
};

TEST_F(WarFogTest, ClearingOneVertexOpensTheFourCornersAroundIt) {
    auto& f = fog();
    f.genFullMap();
    f.clearFogByGrid(5, 5);
    EXPECT_EQ(f.maskAt(5, 5), 4);
    EXPECT_EQ(f.maskAt(5, 6), 8);
    EXPECT_EQ(f.maskAt(4, 5), 1);
    EXPECT_EQ(f.maskAt(4, 6), 2);
    EXPECT_EQ(shown(f, 5, 5), "warfog/4.png");
    EXPECT_EQ(shown(f, 6, 5), "warfog/0.png");
    EXPECT_EQ(f.spriteAt(5, 5)->size(), (Size{f.gridWidth(), f.gridHeight()}));
    f.clearFogByGrid(5, 5);  // again: nothing changes
    EXPECT_EQ(f.maskAt(5, 5), 4);
    EXPECT_EQ(f.maskAt(4, 6), 2);
}

TEST_F(WarFogTest, AVisitedCellIsClearAndItsNeighboursShowTheirSharedCorners) {
    auto& f = fog();
    std::vector<int> visited(140, 0);
    visited[(5 - 1) * 10 + 5 - 1] = 1;
    visited[(3 - 1) * 10 + 1 - 1] = 1;   // in the first column
    visited[(14 - 1) * 10 + 4 - 1] = 1;  // in the top row
    f.genFullMap(visited);
    struct Expect {
        int row, col, mask;
    };
    for (const Expect& e : {Expect{5, 5, 15}, Expect{6, 5, 12}, Expect{4, 5, 3}, Expect{5, 4, 5}, Expect{5, 6, 10},
                            Expect{6, 6, 8}, Expect{6, 4, 4}, Expect{4, 6, 2}, Expect{4, 4, 1},
                            // The left and top edges' vertices have no anchor cell: they stay fogged.
                            Expect{3, 1, 5}, Expect{14, 4, 12}})
        EXPECT_EQ(f.maskAt(e.row, e.col), e.mask) << e.row << "," << e.col;
}

TEST_F(WarFogTest, ThePlayersWindowIsClampedToTheGridAndClearingOutsideItChangesNothing) {
    // 1024 wide in 10 columns: 103 a cell, 11 columns around the player in principle.
    auto& f = fog();
    f.genFullMap({}, FogCell{7, 8});
    EXPECT_TRUE(f.maskAt(7, 1).has_value());
    EXPECT_TRUE(f.maskAt(7, 10).has_value());
    EXPECT_FALSE(f.maskAt(7, 11).has_value());
    // 100 rows of 6: 96 rows around row 80 would run past the top, so the window starts lower, at row 4.
    auto& tall = fog({.gridCols = 10, .gridRows = 100});
    tall.genFullMap({}, FogCell{80, 2});
    EXPECT_FALSE(tall.maskAt(3, 2).has_value());
    EXPECT_TRUE(tall.maskAt(4, 2).has_value());
    EXPECT_TRUE(tall.maskAt(100, 2).has_value());
    tall.clearFogByGrid(2, 2);
    EXPECT_FALSE(tall.maskAt(2, 2).has_value());
    WarFog& unbuilt = fog();
    unbuilt.clearFogByGrid(3, 3);
    EXPECT_FALSE(unbuilt.maskAt(3, 3).has_value());
}

TEST_F(WarFogTest, APointOnABorderBelongsToTheCellLeftOfOrBelowIt) {
    auto& f = fog({.gridCols = 10, .gridRows = 14, .mapWidth = 1030, .mapHeight = 588});
    ASSERT_EQ(f.gridWidth(), 103);
    ASSERT_EQ(f.gridHeight(), 42);
    EXPECT_EQ(f.pixelToGrid(103, 42), (FogCell{1, 1}));
    EXPECT_EQ(f.pixelToGrid(104, 43), (FogCell{2, 2}));
    EXPECT_EQ(f.pixelToGrid(0, 10), (FogCell{1, 0}));
    f.genFullMap();
    f.setFogTouch({150, 100});
    EXPECT_EQ(f.maskAt(3, 2), 4);
}

}  // namespace
}  // namespace ondavel
