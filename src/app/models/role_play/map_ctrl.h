#pragma once

namespace ondavel {

// What the map's controller does for its widgets.
class MapCtrl {
public:
    virtual ~MapCtrl() = default;
    // Walks the controlled player to that place, through the map's path finding.
    virtual void moveTo(int sceneId, double x, double y) = 0;
};

}  // namespace ondavel
