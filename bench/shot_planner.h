#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {
class CatchFishModel;
class CatchFishView;
class Random;
}  // namespace ondavel

namespace ondavel::bench {

// Chooses where another seat's shot goes so that it flies long: of a fan of angles it takes the one whose flight keeps
// clear longest of the fish it can strike, by their coming positions. A shot locked on a fish strikes that one alone
// until its first bounce, then any. The flight is the client's own bullet model; a fish is taken as the circle around
// its box, so a shot it calls clear is clear.
class ShotPlanner {
public:
    // Reads where each fish on `board` will be over the coming seconds; once a frame, before the shots are planned.
    void look(const CatchFishView& board);
    // The angle, between `from` and `to` radians, of the seat's next shot.
    double plan(const CatchFishModel& model, int32_t roleId, double from, double to, Random& random) const;
    // How long the last planned shot was seen to fly clear, in seconds (at most the horizon).
    double lastClearSeconds() const { return _lastClear; }

private:
    struct Track {
        int32_t objectId;
        std::vector<Vec2> at;  // board space, one a step
        double reachSquared;
    };
    double clearSeconds(Vec2 start, double angle, const Track* locked) const;

    std::vector<Track> _tracks;
    mutable double _lastClear = 0;
};

}  // namespace ondavel::bench
