/*
 * Draws fog as a grid of sprites and clears it at the vertices between cells. genFullMap builds a
 * window of cells, then replays the visited record through clearFogByGrid; setFogTouch reaches the
 * same method from a point. Clearing sets one flag in up to four cells around the vertex, and a
 * cell's combined flags name its tile image. Until genFullMap has run there are no cells, so
 * clearing does nothing.
 */
#include "app/views/component/war_fog.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/sprite.h"

namespace ondavel {
namespace {

// How far around a cleared vertex the tiles are drawn again.
constexpr int kRedrawReach = 2;

std::string tileFrame(int mask) {
    return fmt::format("warfog/{}.png", mask);
}

}  // namespace

WarFog::WarFog(const WarFogParams& params)
    : _cols(std::max(params.gridCols, 1)),
      _rows(std::max(params.gridRows, 1)),
      _gridWidth(std::ceil(params.mapWidth.value_or(engine().designSize().width) / static_cast<float>(_cols))),
      _gridHeight(std::ceil(params.mapHeight.value_or(engine().designSize().height) / static_cast<float>(_rows))) {
    // Asked for here as well as in onEnter, so genFullMap can name its tiles before the node has
    // entered a scene.
    engine().frames().addAtlas(FRAME_LIST);
}

void WarFog::onEnter() {
    Node::onEnter();
    engine().frames().addAtlas(FRAME_LIST);
}

void WarFog::onExit() {
    Node::onExit();
    engine().frames().removeAtlas(FRAME_LIST);
}

void WarFog::genFullMap(const std::vector<int>& recordPath, std::optional<FogCell> playerGird) {
    int startRow = 1;
    int endRow = _rows;
    int startCol = 1;
    int endCol = _cols;
    if (playerGird) {
        const Size screen = engine().designSize();
        const int halfCols = static_cast<int>(std::ceil(screen.width / _gridWidth / 2));
        const int halfRows = static_cast<int>(std::ceil(screen.height / _gridHeight / 2));
        startRow = std::max(playerGird->row - halfRows, 1);
        endRow = std::min(startRow + 2 * halfRows, _rows);
        startCol = std::max(playerGird->col - halfCols, 1);
        endCol = std::min(startCol + 2 * halfCols, _cols);
        // Near the far edge the window slides back to keep its span. With 30 columns, halfCols 5
        // and the player in column 28, it starts as 23 to 30 and becomes 20 to 30.
        if (endCol - startCol < 2 * halfCols) startCol = std::max(endCol - 2 * halfCols, 1);
        if (endRow - startRow < 2 * halfRows) startRow = std::max(endRow - 2 * halfRows, 1);
    }
    // A second build lays a new grid over the first, whose sprites stay as they were.
    _cells.clear();
    for (int row = startRow; row <= endRow; ++row) {
        for (int col = startCol; col <= endCol; ++col) {
            auto& sprite = add<Sprite>(tileFrame(0));
            sprite.setAnchor({0, 0});
            sprite.setPosition(static_cast<float>(col - 1) * _gridWidth, static_cast<float>(row - 1) * _gridHeight);
            sprite.setSize(_gridWidth, _gridHeight);
            _cells[{row, col}] = Cell{&sprite, 0};
        }
    }
    for (const auto& [key, cell] : std::map(_cells)) {
        const auto [row, col] = key;
        const int cellNumber = (row - 1) * _cols + col;  // from 1, as the record counts
        const auto number = static_cast<size_t>(cellNumber);
        // A record shorter than the grid is allowed: cells past its end count as unvisited.
        if (number > recordPath.size() || recordPath[number - 1] != 1) continue;
        // These four calls clear the cell's own corners: bottom right, bottom left, top left and
        // top right. With all four neighbours built, the cell collects 4 + 8 + 2 + 1 = 15. A call
        // that names an unbuilt cell leaves its corner fogged.
        clearFogByGrid(row, col);
        clearFogByGrid(row, col - 1);
        clearFogByGrid(row + 1, col - 1);
        clearFogByGrid(row + 1, col);
    }
}

void WarFog::setFogTouch(Vec2 pos) {
    const FogCell cell = pixelToGrid(pos.x, pos.y);
    clearFogByGrid(cell.row, cell.col);
}

void WarFog::clearFogByGrid(int row, int col) {
    if (!cellAt(row, col)) return;
    // A flag is named for where the cell lies around the vertex, not for the corner that clears:
    // the cell at the vertex's upper left gets leftTop, which opens its bottom-right corner.
    addFlag(row, col, leftTop);
    addFlag(row, col + 1, rightTop);
    if (row >= 2) {
        addFlag(row - 1, col, leftBottom);
        addFlag(row - 1, col + 1, rightBottom);
    }
    for (int r = row - kRedrawReach; r <= row + kRedrawReach; ++r)
        for (int c = col - kRedrawReach; c <= col + kRedrawReach; ++c)
            if (Cell* cell = cellAt(r, c); cell && cell->flags != 0) show(*cell);
}

FogCell WarFog::pixelToGrid(float x, float y) const {
    // Converting a non-finite float to int is undefined, so such a point becomes cell (0, 0),
    // which is never built.
    if (!std::isfinite(x) || !std::isfinite(y)) return {};
    return {static_cast<int>(std::ceil(y / _gridHeight)), static_cast<int>(std::ceil(x / _gridWidth))};
}

std::optional<int> WarFog::maskAt(int row, int col) const {
    auto it = _cells.find({row, col});
    return it == _cells.end() ? std::nullopt : std::optional<int>(it->second.flags);
}

Sprite* WarFog::spriteAt(int row, int col) const {
    auto it = _cells.find({row, col});
    return it == _cells.end() ? nullptr : it->second.sprite;
}

WarFog::Cell* WarFog::cellAt(int row, int col) {
    auto it = _cells.find({row, col});
    return it == _cells.end() ? nullptr : &it->second;
}

void WarFog::addFlag(int row, int col, Flag flag) {
    if (Cell* cell = cellAt(row, col)) cell->flags |= flag;
}

void WarFog::show(Cell& cell) const {
    cell.sprite->setFrame(tileFrame(cell.flags));
    cell.sprite->setSize(_gridWidth, _gridHeight);
}

}  // namespace ondavel
