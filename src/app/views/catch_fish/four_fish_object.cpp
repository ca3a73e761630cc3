#include "app/views/catch_fish/four_fish_object.h"

namespace ondavel {
namespace {

constexpr size_t kPlates = 4;
// The plates stand this far apart in a column about the group's centre.
constexpr float kSpacing = 110;

}  // namespace

std::unique_ptr<FourFishObject> FourFishObject::create(FishObjectParams params) {
    auto parts = findParts(params);
    if (!parts) return nullptr;
    return std::unique_ptr<FourFishObject>(new FourFishObject(std::move(params), std::move(*parts)));
}

void FourFishObject::playMove() {
    for (size_t i = 0; i < kPlates; ++i) addPlate(i, {0, kSpacing * (static_cast<float>(i) - 1.5F)}, true);
}

void FourFishObject::setRotation(float degrees) {
    turnChildren(degrees);
}

bool FourFishObject::checkCollison(double x, double y) const {
    return inSquareBox(x, y);
}

}  // namespace ondavel
