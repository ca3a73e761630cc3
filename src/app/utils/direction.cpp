#include "app/utils/direction.h"

#include <numbers>

namespace ondavel::direction {
namespace {

// Octant bounds, written as pi times a power-of-two fraction so that an angle given as pi / 4, 3 * pi / 4, ... meets
// its bound exactly.
constexpr double kQuarter = std::numbers::pi / 2;
constexpr double kNorthFrom = std::numbers::pi * 0.25;
constexpr double kWestFrom = std::numbers::pi * 0.75;
constexpr double kSouthFrom = std::numbers::pi * 1.25;
constexpr double kEastFrom = std::numbers::pi * 1.75;

}  // namespace

Direction getDir(double angle) {
    if (angle >= kNorthFrom && angle < kWestFrom) return Direction::NORTH;
    if (angle >= kWestFrom && angle < kSouthFrom) return Direction::WEST;
    if (angle >= kSouthFrom && angle < kEastFrom) return Direction::SOUTH;
    return Direction::EAST;
}

double getAngle(Direction dir) {
    return (static_cast<int>(dir) - 1) * kQuarter;
}

}  // namespace ondavel::direction
