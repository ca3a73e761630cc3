#pragma once

namespace ondavel {

class TileCoords;

// Something that stands on a tile map: its map's converter and its position in pixels.
class MapObject {
public:
    virtual ~MapObject() = default;
    virtual const TileCoords& coords() const = 0;
    virtual float getX() const = 0;
    virtual float getY() const = 0;
};

}  // namespace ondavel
