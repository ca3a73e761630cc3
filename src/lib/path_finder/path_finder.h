#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace ondavel {

// A path finder on a grid of cells, each holding a value; cells holding the blocking value cannot be entered.
// Cells are counted from 0, x along a row; the grid's data is row after row.
class PathFinder {
public:
    // How the open cells are ranked: by cost so far plus the estimate (A*), by the estimate alone (quick, not always
    // shortest) or by cost alone (Dijkstra: shortest, searching every way).
    enum class FinderMode { aStar, bestFirst, dijkstra };
    // Which neighbours a step reaches: the four sides, or the sides and the corners.
    enum class SearchMode { fourWay, eightWay };
    // The estimate of the cost left.
    enum class Heuristic { manhattan, euclidean, chebyshev, octile };

    struct Cell {
        int x;
        int y;
        bool operator==(const Cell&) const = default;
    };
    // An extra test of a cell the grid does not block (a unit standing there): false blocks it for this search.
    using Filter = std::function<bool(int x, int y)>;
    // Handed the path found, from the start to the end, or nothing.
    using Callback = std::function<void(const std::vector<Cell>& path)>;

    // A step along a side costs 1 and a corner step sqrt(2). With `tunnel`, a corner step may pass between two
    // blocked side cells; without, a corner step needs both side cells open.
    void init(FinderMode finder, SearchMode search, Heuristic heuristic, bool tunnel);
    // A grid of w x h cells; `data` holds w x h values. False, with one warning, when it does not.
    bool setMapData(std::vector<int> data, int blockVal, int w, int h);
    // New values for the same grid; false, with one warning, when their count differs.
    bool modifyMapData(std::vector<int> data);

    // The cells from the start to the end, both included, or none when the end cannot be reached, either end lies
    // off the grid or on a blocked cell, or no grid was given.
    std::optional<std::vector<Cell>> getPath(int startX, int startY, int endX, int endY, const Filter& filter = {},
                                             const Callback& callback = {}) const;

    int width() const { return _w; }
    int height() const { return _h; }

private:
    bool open(int x, int y, const Filter& filter) const;
    double estimate(int dx, int dy) const;

    FinderMode _finder = FinderMode::aStar;
    SearchMode _search = SearchMode::eightWay;
    Heuristic _heuristic = Heuristic::octile;
    bool _tunnel = false;
    std::vector<int> _data;
    int _block = 1;
    int _w = 0;
    int _h = 0;
};

}  // namespace ondavel
