#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "lib/path_finder/path_finder.h"

namespace ondavel {

// The owner of one grid path finder, for a map that finds its units' ways: it lives until `destroy` or until the
// owner goes. After `destroy` every call does nothing, and `getPath` finds nothing.
class PathFinderImpl {
public:
    PathFinderImpl();

    void init(PathFinder::FinderMode findersMode, PathFinder::SearchMode searchMode,
              PathFinder::Heuristic heuristicMode, bool tunnel);
    bool setMapData(std::vector<int> mapData, int blockVal, int w, int h);
    // Replaces the grid's cell values.
    bool modifyLayerData(std::vector<int> mapData);
    // `fliter` and `callback` are handed to the finder as they are (see PathFinder::getPath).
    std::optional<std::vector<PathFinder::Cell>> getPath(int startX, int startY, int endX, int endY,
                                                         const PathFinder::Filter& fliter = {},
                                                         const PathFinder::Callback& callback = {}) const;
    void destroy() { _finder.reset(); }
    bool alive() const { return _finder != nullptr; }

private:
    std::unique_ptr<PathFinder> _finder;
};

}  // namespace ondavel
