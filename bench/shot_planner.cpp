#include "bench/shot_planner.h"

#include <cmath>

#include "app/models/catch_fish/bullet.h"
#include "app/models/catch_fish/catch_fish_model.h"
#include "app/views/catch_fish/catch_fish_view.h"
#include "app/views/catch_fish/fish_object.h"
#include "engine/core/random.h"

namespace ondavel::bench {
namespace {

// A step of the planned flight; a bullet crosses 40 units in one, less than the smallest fish.
constexpr double kStepSeconds = 0.05;
// The longest flight planned for: a shot clear this long counts as clear.
constexpr double kHorizonSeconds = 6;
constexpr int kSteps = static_cast<int>(kHorizonSeconds / kStepSeconds);
constexpr int kCandidates = 24;

}  // namespace

void ShotPlanner::look(const CatchFishView& board) {
    _tracks.clear();
    for (const auto& child : board.fishLayer().children()) {
        const auto* fish = dynamic_cast<const FishObject*>(child.get());
        if (!fish || fish->isDead()) continue;
        Track track{
            fish->getObjectId(), {}, (fish->getWidth() * fish->getWidth() + fish->getHeight() * fish->getHeight()) / 4};
        track.at.reserve(kSteps);
        for (int step = 0; step < kSteps; ++step) {
            const auto future = fish->getFuturePos(step * kStepSeconds);
            if (!future) break;
            // The layer's y runs up; board space runs down.
            track.at.push_back({future->x, static_cast<float>(CatchFishView::BOARD_HEIGHT - future->y)});
        }
        if (!track.at.empty()) _tracks.push_back(std::move(track));
    }
}

double ShotPlanner::clearSeconds(Vec2 start, double angle, const Track* locked) const {
    Bullet bullet({.curAngle = angle, .curX = start.x, .curY = start.y});
    const auto strikes = [&](const Track& track, int step) {
        if (static_cast<size_t>(step) >= track.at.size()) return false;
        const double dx = bullet.getX() - track.at[static_cast<size_t>(step)].x;
        const double dy = bullet.getY() - track.at[static_cast<size_t>(step)].y;
        return dx * dx + dy * dy <= track.reachSquared;
    };
    for (int step = 0; step < kSteps; ++step) {
        // The lock goes at the first bounce, when the flight turns.
        if (locked && bullet.getCurAngle() != angle) locked = nullptr;
        if (locked) {
            if (strikes(*locked, step)) return step * kStepSeconds;
        } else {
            for (const Track& track : _tracks)
                if (strikes(track, step)) return step * kStepSeconds;
        }
        bullet.update(kStepSeconds);
    }
    return kHorizonSeconds;
}

double ShotPlanner::plan(const CatchFishModel& model, int32_t roleId, double from, double to, Random& random) const {
    // A fan with a random turn, so that the seats' shots spread over the board.
    const double spacing = (to - from) / kCandidates;
    const double offset = random.unit() * spacing;
    double best = from + offset;
    double bestClear = -1;
    const Track* locked = nullptr;
    if (const PlayerInfo* shooter = model.getPlayerInfo(roleId); shooter && shooter->aimObjectId)
        for (const Track& track : _tracks)
            if (track.objectId == *shooter->aimObjectId) locked = &track;
    for (int i = 0; i < kCandidates; ++i) {
        const double angle = from + offset + i * spacing;
        const double clear = clearSeconds(model.getFireStartPosition(roleId, angle), angle, locked);
        if (clear > bestClear) {
            best = angle;
            bestClear = clear;
        }
        if (clear >= kHorizonSeconds) break;
    }
    _lastClear = bestClear;
    return best;
}

}  // namespace ondavel::bench
