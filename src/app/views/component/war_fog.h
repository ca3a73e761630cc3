#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace ondavel {

class Sprite;

struct WarFogParams {
    int gridCols = 10;
    int gridRows = 14;
    // The fogged area; none takes the design screen's.
    std::optional<float> mapWidth;
    std::optional<float> mapHeight;
};

struct FogCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const FogCell&, const FogCell&) = default;
};

// A fog of war over a map larger than the screen: a grid of cells drawn with sixteen corner tiles, cleared vertex by
// vertex as the player visits cells or touches the map. Rows count from 1 at the bottom, columns from 1 at the left;
// a cell's corner flags say which of its corners touch a cleared vertex, and their sum is the tile it shows
// ("warfog/<n>.png": 1 top-right, 2 top-left, 4 bottom-right, 8 bottom-left clear). Fog is cleared, never restored.
class WarFog : public Node {
public:
    enum Flag { leftBottom = 1, rightBottom = 2, leftTop = 4, rightTop = 8 };
    static constexpr const char* FRAME_LIST = "warfog/warfog.plist";

    explicit WarFog(const WarFogParams& params = {});

    // Builds the grid and clears the visited cells: `recordPath[n - 1]` is 1 for a visited cell n, numbered
    // (row - 1) * gridCols + col. With the player's cell only the screen-sized window around it is built.
    void genFullMap(const std::vector<int>& recordPath = {}, std::optional<FogCell> playerGird = std::nullopt);
    // Clears the vertex at the bottom-right corner of the cell under `pos` (in the fog's space).
    void setFogTouch(Vec2 pos);
    // Clears the vertex at the bottom-right corner of the cell; a cell outside the built window changes nothing.
    void clearFogByGrid(int row, int col);
    // The cell of a point; a point on a border belongs to the cell left of or below it, 0 is outside the grid.
    FogCell pixelToGrid(float x, float y) const;

    float gridWidth() const { return _gridWidth; }
    float gridHeight() const { return _gridHeight; }
    // The tile a built cell shows (its mask), none for a cell outside the window.
    std::optional<int> maskAt(int row, int col) const;
    Sprite* spriteAt(int row, int col) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Cell {
        Sprite* sprite = nullptr;
        int flags = 0;
    };
    Cell* cellAt(int row, int col);
    void addFlag(int row, int col, Flag flag);
    void show(Cell& cell) const;

    int _cols;
    int _rows;
    float _gridWidth;
    float _gridHeight;
    std::map<std::pair<int, int>, Cell> _cells;
};

}  // namespace ondavel
