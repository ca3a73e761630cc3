#pragma once

#include "app/utils/map_polygon.h"
#include "engine/core/types.h"

namespace ondavel {

// A tile map's converter between pixels (y down) and tiles, which the map feature supplies.
class TileCoords {
public:
    struct Tile {
        int x;
        int y;
        bool operator==(const Tile&) const = default;
    };

    virtual ~TileCoords() = default;
    // The tile that holds a pixel point, and the same with fractions.
    virtual Tile screenToTileCoords(float x, float y) const = 0;
    virtual Vec2 screenToTileCoordsF(float x, float y) const = 0;
    // A tile's outline in pixels.
    virtual MapPolygon tileToScreenPolygon(int i, int j) const = 0;
    // The map's size in tiles.
    virtual int getMapWidth() const = 0;
    virtual int getMapHeight() const = 0;
};

}  // namespace ondavel
