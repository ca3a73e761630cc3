#include "app/views/catch_fish/compose_fish_object.h"

#include <cmath>
#include <numbers>

#include "engine/action/actions.h"

namespace ondavel {
namespace {

constexpr float kDiscScale = 1.5F;
// Where the plates stand on the wheel's rim, in degrees counter-clockwise from +x.
constexpr double kPlateAngles[] = {80, 140, 220, 280};
// The wheel turns once in this many seconds; each plate twice the other way.
constexpr double kTurnTime = 8;

}  // namespace

std::unique_ptr<ComposeFishObject> ComposeFishObject::create(FishObjectParams params) {
    auto parts = findParts(params);
    if (!parts) return nullptr;
    return std::unique_ptr<ComposeFishObject>(new ComposeFishObject(std::move(params), std::move(*parts)));
}

void ComposeFishObject::playMove() {
    auto& disc = add<Sprite>("tuan_07.png");
    disc.setAnchor({0.5F, 0.5F});
    disc.setScale(kDiscScale);
    disc.runAction(forever(rotateBy(kTurnTime, 360)));
    addTinted(disc);
    const double radius = disc.size().width / 2 * kDiscScale;
    for (size_t i = 0; i < std::size(kPlateAngles); ++i) {
        const double angle = kPlateAngles[i] * std::numbers::pi / 180;
        Sprite& plate = addPlate(
            i, {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))}, false);
        plate.runAction(forever(rotateBy(kTurnTime, -720)));
    }
}

bool ComposeFishObject::checkCollison(double x, double y) const {
    return inSquareBox(x, y);
}

}  // namespace ondavel
