// Speeds, distances and headings of map objects, and the tiles an outline overlaps, over square tiles of 32 pixels.
#include "app/utils/map_utils.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace ondavel {
namespace {

constexpr float TILE = 32;
constexpr double PI = std::numbers::pi;

class SquareTiles : public TileCoords {
public:
    Tile screenToTileCoords(float x, float y) const override {
        return {static_cast<int>(std::floor(x / TILE)), static_cast<int>(std::floor(y / TILE))};
    }
    Vec2 screenToTileCoordsF(float x, float y) const override { return {x / TILE, y / TILE}; }
    MapPolygon tileToScreenPolygon(int i, int j) const override {
        const float x = i * TILE;
        const float y = j * TILE;
        return MapPolygon({{x, y}, {x + TILE, y}, {x + TILE, y + TILE}, {x, y + TILE}});
    }
    int getMapWidth() const override { return 4; }
    int getMapHeight() const override { return 3; }
};

class Walker : public MapObject {
public:
    Walker(const TileCoords& coords, float x, float y) : _coords(coords), _x(x), _y(y) {}
    const TileCoords& coords() const override { return _coords; }
    float getX() const override { return _x; }
    float getY() const override { return _y; }

private:
    const TileCoords& _coords;
    float _x;
    float _y;
};

TEST(MapUtils, AVerticalMoveIsSlowerThanAHorizontalOne) {
    EXPECT_DOUBLE_EQ(MapUtils::getSpeedFactor(0), 1);
    EXPECT_NEAR(MapUtils::getSpeedFactor(PI / 2), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(MapUtils::getSpeed(10, PI / 2), 10 * std::sqrt(0.5), 1e-12);
}

TEST(MapUtils, MeasuresInTilesAndInPixels) {
    const SquareTiles tiles;
    const Walker a(tiles, 40, 40);   // tile (1, 1)
    const Walker b(tiles, 110, 80);  // tile (3, 2)
    EXPECT_EQ(MapUtils::getTilePos(b), (TileCoords::Tile{3, 2}));
    EXPECT_DOUBLE_EQ(MapUtils::distanceTo(a, 4, 5), 5);
    EXPECT_DOUBLE_EQ(MapUtils::distanceWith(a, b), std::sqrt(5.0));
    EXPECT_DOUBLE_EQ(MapUtils::pixelDistanceTo(a, 70, 80), 50);
    EXPECT_DOUBLE_EQ(MapUtils::pixelDistanceWith(a, b), std::hypot(70.0, 40.0));
}

TEST(MapUtils, AngleToStaysWithinHalfATurn) {
    const SquareTiles tiles;
    const Walker w(tiles, 0, 0);
    // The bearing of (-1, 1) seen from the origin is atan2(1, 1) = 45 degrees, as the map counts it.
    struct Case {
        double heading;
        float x;
        float y;
        double want;
    };
    const double deg = PI / 180;
    const Case cases[] = {
        {45 * deg, -1, 1, 0},
        {170 * deg, 1, static_cast<float>(std::tan(10 * deg)), 0},          // bearing 170 degrees
        {170 * deg, 1, -static_cast<float>(std::tan(10 * deg)), 20 * deg},  // bearing -170 degrees: 20, not 340
        {45 * deg + 4 * PI, -1, 1, 0},                                      // two turns more
        {45 * deg - 6 * PI, -1, 1, 0},
        {-135 * deg + 10 * PI, -1, 1, PI},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const double d = MapUtils::angleTo(w, c.heading, c.x, c.y);
        EXPECT_NEAR(d, c.want, 1e-5);
        EXPECT_GE(d, 0);
        EXPECT_LE(d, PI + 1e-12);
    }
}

TEST(MapUtils, ListsOnlyTheMapsTilesThatTheOutlineOverlaps) {
    const SquareTiles tiles;
    // Across tiles (0..1, 0..1), and past the map's left and top edges.
    const MapPolygon square({{-10, -10}, {40, -10}, {40, 40}, {-10, 40}});
    EXPECT_EQ(MapUtils::getIntersestTiles(tiles, square), (std::vector<int>{0, 0, 0, 1, 1, 0, 1, 1}));
    // A thin triangle in tile (2, 1) and the corner of (3, 1), up to the map's right edge and past it.
    const MapPolygon triangle({{70, 40}, {140, 40}, {140, 50}});
    EXPECT_EQ(MapUtils::getIntersestTiles(tiles, triangle), (std::vector<int>{2, 1, 3, 1}));
    // Wholly below the map.
    EXPECT_TRUE(MapUtils::getIntersestTiles(tiles, MapPolygon({{0, 100}, {10, 100}, {10, 110}})).empty());
}

}  // namespace
}  // namespace ondavel
