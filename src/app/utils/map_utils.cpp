/*
 * Measures speeds, distances and headings on the tile map and lists the tiles that an outline
 * covers. Distances come in two units, tiles and pixels, which must not be mixed.
 */
#include "app/utils/map_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondavel::MapUtils {

double getSpeedFactor(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Vertical movement is slowed: a speed of 100 stays 100 at angle 0 and becomes about 70.7 at a
    // quarter turn.
    return std::sqrt(c * c + s * s / 2);
}

double getSpeed(double moveSpeed, double angle) {
    return moveSpeed * getSpeedFactor(angle);
}

TileCoords::Tile getTilePos(const MapObject& obj) {
    return obj.coords().screenToTileCoords(obj.getX(), obj.getY());
}

double distanceTo(const MapObject& obj, int x, int y) {
    const TileCoords::Tile tile = getTilePos(obj);
    // A straight line over the grid, not a path length: 3 tiles across and 4 down give 5.
    return std::hypot(static_cast<double>(tile.x - x), static_cast<double>(tile.y - y));
}

double pixelDistanceTo(const MapObject& obj, float x, float y) {
    return std::hypot(static_cast<double>(obj.getX() - x), static_cast<double>(obj.getY() - y));
}

double distanceWith(const MapObject& obj, const MapObject& other) {
    // Each object goes through its own map's converter, so the result has a meaning only when both
    // stand on the same map.
    const TileCoords::Tile tile = getTilePos(other);
    return distanceTo(obj, tile.x, tile.y);
}

double pixelDistanceWith(const MapObject& obj, const MapObject& other) {
    return pixelDistanceTo(obj, other.getX(), other.getY());
}

double angleTo(const MapObject& obj, double angle, float x, float y) {
    constexpr double TURN = 2 * std::numbers::pi;
    // The horizontal difference runs from the point to the object, as the map's headings are counted.
    const double bearing = std::atan2(static_cast<double>(y - obj.getY()), static_cast<double>(obj.getX() - x));
    // Headings of more than a turn either way come back into one turn first.
    double d = std::fmod(std::abs(bearing - angle), TURN);
    // The shorter way round is taken, so the result lies between 0 and pi: a bearing of 3 and an
    // angle of -3 differ by 6, which becomes about 0.28.
    if (d > std::numbers::pi) d = TURN - d;
    return d;
}

std::vector<int> getIntersestTiles(const TileCoords& coords, const MapPolygon& polygon) {
    const MapPolygon::Box box = polygon.boundingBox();
    const Vec2 leftTop = coords.screenToTileCoordsF(box.left, box.top);
    const Vec2 leftBottom = coords.screenToTileCoordsF(box.left, box.bottom);
    const Vec2 rightTop = coords.screenToTileCoordsF(box.right, box.top);
    const Vec2 rightBottom = coords.screenToTileCoordsF(box.right, box.bottom);
    // Each corner of the box gives one bound. This relies on tile x growing towards the lower
    // right and tile y towards the lower left.
    const int firstX = static_cast<int>(std::floor(leftTop.x));
    const int firstY = static_cast<int>(std::floor(rightTop.y));
    const int lastX = static_cast<int>(std::ceil(rightBottom.x));
    const int lastY = static_cast<int>(std::ceil(leftBottom.y));
    const int width = coords.getMapWidth();
    const int height = coords.getMapHeight();
    std::vector<int> tiles;
    // Only tiles of the map are listed, so the walk keeps to it.
    for (int i = std::max(firstX, 0); i <= std::min(lastX, width - 1); ++i) {
        for (int j = std::max(firstY, 0); j <= std::min(lastY, height - 1); ++j) {
            // The box covers more than the outline does, so each candidate tile is tested exactly;
            // an empty outline ends up with no tiles.
            if (!polygon.collideWith(coords.tileToScreenPolygon(i, j))) continue;
            // The list is flat, two numbers to a tile: tiles (2, 3) and (2, 4) become 2, 3, 2, 4.
            tiles.push_back(i);
            tiles.push_back(j);
        }
    }
    return tiles;
}

}  // namespace ondavel::MapUtils
