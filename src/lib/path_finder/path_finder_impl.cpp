/*
 * Forwards each call to the `PathFinder` made in the constructor, checking first that it is still
 * there; once it has been reset, the setters report false instead of reaching a null pointer.
 */
#include "lib/path_finder/path_finder_impl.h"

namespace ondavel {

PathFinderImpl::PathFinderImpl() : _finder(std::make_unique<PathFinder>()) {}

void PathFinderImpl::init(PathFinder::FinderMode findersMode, PathFinder::SearchMode searchMode,
                          PathFinder::Heuristic heuristicMode, bool tunnel) {
    if (_finder) _finder->init(findersMode, searchMode, heuristicMode, tunnel);
}

bool PathFinderImpl::setMapData(std::vector<int> mapData, int blockVal, int w, int h) {
    return _finder && _finder->setMapData(std::move(mapData), blockVal, w, h);
}

bool PathFinderImpl::modifyLayerData(std::vector<int> mapData) {
    return _finder && _finder->modifyMapData(std::move(mapData));
}

std::optional<std::vector<PathFinder::Cell>> PathFinderImpl::getPath(int startX, int startY, int endX, int endY,
                                                                     const PathFinder::Filter& fliter,
                                                                     const PathFinder::Callback& callback) const {
    // A finder that is gone gives the same answer as an unreachable end, and `callback` is not
    // called here; `alive` tells the two apart.
    if (!_finder) return std::nullopt;
    return _finder->getPath(startX, startY, endX, endY, fliter, callback);
}

}  // namespace ondavel
