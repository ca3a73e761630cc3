/*
 * Finds a path between two cells of a grid stored row by row, where one value marks blocked cells.
 * `getPath` runs a single best-first loop for all finder modes; the mode only changes how a
 * waiting cell is ranked. `open` decides which cells may be entered, and `estimate` supplies the
 * distance guess. `setMapData` must have succeeded before a path can be found.
 */
#include "lib/path_finder/path_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <queue>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ondavel {

void PathFinder::init(FinderMode finder, SearchMode search, Heuristic heuristic, bool tunnel) {
    _finder = finder;
    _search = search;
    _heuristic = heuristic;
    _tunnel = tunnel;
}

bool PathFinder::setMapData(std::vector<int> data, int blockVal, int w, int h) {
    // Negative sizes are refused before the casts, which would turn them into huge values. A grid
    // of 0 by 0 with no values passes, and `open` then refuses all its cells.
    if (w < 0 || h < 0 || data.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        logWarning("path finder: a grid of {} x {} cells given {} values", w, h, data.size());
        return false;
    }
    _data = std::move(data);
    _block = blockVal;
    _w = w;
    _h = h;
    return true;
}

bool PathFinder::modifyMapData(std::vector<int> data) {
    // Width, height and block value stay as they were, so the new values must fill the same number
    // of cells.
    if (data.size() != _data.size()) {
        logWarning("path finder: {} values for a grid of {} cells", data.size(), _data.size());
        return false;
    }
    _data = std::move(data);
    return true;
}

bool PathFinder::open(int x, int y, const Filter& filter) const {
    // The bounds come first because the index relies on them: in a grid 4 wide, (1, 2) is at 2 * 4
    // + 1 = 9. The filter is asked only about cells that are inside and not blocked.
    if (x < 0 || y < 0 || x >= _w || y >= _h) return false;
    if (_data[static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)] == _block) return false;
    return !filter || filter(x, y);
}

double PathFinder::estimate(int dx, int dy) const {
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    // For an offset of 3 and -4: manhattan 7, euclidean 5, chebyshev 4, octile 4 + 0.414 * 3,
    // about 5.24.
    switch (_heuristic) {
        case Heuristic::manhattan: return ax + ay;
        case Heuristic::euclidean: return std::hypot(ax, ay);
        case Heuristic::chebyshev: return std::max(ax, ay);
        case Heuristic::octile: return std::max(ax, ay) + (std::numbers::sqrt2 - 1) * std::min(ax, ay);
    }
    return 0;
}

std::optional<std::vector<PathFinder::Cell>> PathFinder::getPath(int startX, int startY, int endX, int endY,
                                                                 const Filter& filter, const Callback& callback) const {
    std::optional<std::vector<Cell>> found;
    // Each exit goes through here, so the callback also hears of a failure, as an empty path,
    // while the caller gets an empty optional.
    auto answer = [&] {
        if (callback) guarded("path finder callback", [&] { callback(found ? *found : std::vector<Cell>{}); });
        return found;
    };
    if (!open(startX, startY, filter) || !open(endX, endY, filter)) return answer();

    const auto index = [this](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(_w) + x; };
    const size_t cells = _data.size();
    std::vector<double> cost(cells, std::numeric_limits<double>::infinity());
    // `cells` is one past the last index and stands for "no previous cell".
    std::vector<size_t> from(cells, cells);
    std::vector<bool> closed(cells, false);
    using Entry = std::pair<double, size_t>;  // (rank, cell)
    // `std::greater` puts the lowest rank on top; equal ranks go by the lower cell index.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    auto rank = [&](double g, int x, int y) {
        switch (_finder) {
            case FinderMode::aStar: return g + estimate(endX - x, endY - y);
            case FinderMode::bestFirst: return estimate(endX - x, endY - y);
            case FinderMode::dijkstra: return g;
        }
        return g;
    };
    const size_t start = index(startX, startY);
    const size_t end = index(endX, endY);
    cost[start] = 0;
    queue.emplace(rank(0, startX, startY), start);
    // The straight steps must stay in the first four places: four-way search stops after them, and
    // `k >= 4` marks a diagonal.
    static constexpr int STEPS[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    const int stepCount = _search == SearchMode::fourWay ? 4 : 8;
    while (!queue.empty()) {
        const size_t at = queue.top().second;
        queue.pop();
        // A cell is queued again whenever a cheaper way to it turns up, so entries left over from
        // dearer ways are skipped here.
        if (closed[at]) continue;
        closed[at] = true;
        if (at == end) break;
        const int x = static_cast<int>(at % static_cast<size_t>(_w));
        const int y = static_cast<int>(at / static_cast<size_t>(_w));
        for (int k = 0; k < stepCount; ++k) {
            const int nx = x + STEPS[k][0];
            const int ny = y + STEPS[k][1];
            if (!open(nx, ny, filter)) continue;
            const bool corner = k >= 4;
            // Without tunnelling, a diagonal needs both cells beside it open: from (2, 2) to (3,
            // 3), these are (3, 2) and (2, 3).
            if (corner && !_tunnel && (!open(nx, y, filter) || !open(x, ny, filter))) continue;
            const size_t next = index(nx, ny);
            if (closed[next]) continue;
            const double g = cost[at] + (corner ? std::numbers::sqrt2 : 1.0);
            // Unreached cells cost infinity, so the first way to one is accepted.
            if (g >= cost[next]) continue;
            cost[next] = g;
            from[next] = at;
            queue.emplace(rank(g, nx, ny), next);
        }
    }
    if (!closed[end]) return answer();
    std::vector<Cell> path;
    // The start is closed before any neighbour is looked at, so its `from` stays `cells` and ends
    // the walk. When start and end are the same, the path is that one cell.
    for (size_t at = end; at != cells; at = from[at])
        path.push_back(
            {static_cast<int>(at % static_cast<size_t>(_w)), static_cast<int>(at / static_cast<size_t>(_w))});
    std::reverse(path.begin(), path.end());
    found = std::move(path);
    return answer();
}

}  // namespace ondavel
