/*
 * Places three plates evenly round the group's centre and passes each turn on to the fish alone,
 * leaving the plates, shadows and death to the base class.
 */
#include "app/views/catch_fish/three_fish_object.h"

#include <cmath>
#include <numbers>

namespace ondavel {
namespace {

constexpr size_t kPlates = 3;
// The plates' distance from the group's centre.
constexpr double kRadius = 65;

}  // namespace

std::unique_ptr<ThreeFishObject> ThreeFishObject::create(FishObjectParams params) {
    auto parts = findParts(params);
    if (!parts) return nullptr;
    return std::unique_ptr<ThreeFishObject>(new ThreeFishObject(std::move(params), std::move(*parts)));
}

void ThreeFishObject::playMove() {
    for (size_t i = 0; i < kPlates; ++i) {
        // The angles are 0, 120 and 240 degrees, which puts the plates near (65, 0), (-32.5, 56.3)
        // and (-32.5, -56.3).
        const double angle = 2 * std::numbers::pi / kPlates * static_cast<double>(i);
        addPlate(i, {static_cast<float>(kRadius * std::cos(angle)), static_cast<float>(kRadius * std::sin(angle))},
                 true);
    }
}

void ThreeFishObject::setRotation(float degrees) {
    turnChildren(degrees);
}

}  // namespace ondavel
