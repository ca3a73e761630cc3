#pragma once

#include <vector>

#include "app/utils/map_object.h"
#include "app/utils/tile_coords.h"

namespace ondavel {

// Distances, headings and tile overlaps of objects on a tile map. Angles are radians, anticlockwise from east.
namespace MapUtils {

// sqrt(cos² + sin² / 2): a move straight up or down goes at 1/sqrt(2) of a horizontal one's speed.
double getSpeedFactor(double angle);
double getSpeed(double moveSpeed, double angle);
TileCoords::Tile getTilePos(const MapObject& obj);
// From the object's tile to tile (x, y), in tiles.
double distanceTo(const MapObject& obj, int x, int y);
// From the object's position to the pixel point (x, y).
double pixelDistanceTo(const MapObject& obj, float x, float y);
double distanceWith(const MapObject& obj, const MapObject& other);
double pixelDistanceWith(const MapObject& obj, const MapObject& other);
// How far the heading `angle` is from the bearing of the point (x, y) seen from the object: 0 to pi, for any
// heading; NaN for a NaN heading.
double angleTo(const MapObject& obj, double angle, float x, float y);
// The tiles of the map the polygon overlaps, flat: x and y of the first, then of the next, and so on.
std::vector<int> getIntersestTiles(const TileCoords& coords, const MapPolygon& polygon);

}  // namespace MapUtils
}  // namespace ondavel
