/*
 * Draws the fish as a turning plate with the prize's picture on top, both added in playMove(). The
 * prize row is looked up once, in the constructor; without one the fish still swims, with the
 * plate alone and an empty drop icon.
 */
#include "app/views/catch_fish/award_fish_object.h"

#include "app/app.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

// The halo turns once in this many seconds.
constexpr double kHaloTurnTime = 5;
constexpr double kFadeInTime = 1;
constexpr double kFadeOutTime = 2;

}  // namespace

// The parts are checked before anything is built, so a failure leaves no half-made fish. The
// constructor is private, out of make_unique's reach, hence the plain new.
std::unique_ptr<AwardFishObject> AwardFishObject::create(FishObjectParams params) {
    auto parts = findParts(params);
    if (!parts) return nullptr;
    return std::unique_ptr<AwardFishObject>(new AwardFishObject(std::move(params), std::move(*parts)));
}

AwardFishObject::AwardFishObject(FishObjectParams params, Parts parts)
    : FishObject(std::move(params), std::move(parts)), _prizes(_C<Prize>()) {
    // Read through the base, because the constructor's argument has been moved from by now.
    // Without children the lookup uses id 0.
    const auto& children = this->params().children;
    const int id = children.empty() ? 0 : children.front();
    _prize = _prizes.find(id);
    if (_prize == nullptr) logWarning("fish[{}]:the prize [{}] is invalid", getType(), id);
}

std::string AwardFishObject::getDropIcon() const {
    return _prize ? _prize->iconBig : std::string();
}

void AwardFishObject::playMove() {
    auto& plate = add<Sprite>("boss.png");
    plate.setAnchor({0.5F, 0.5F});
    plate.runAction(forever(rotateBy(kHaloTurnTime, 360)));
    _plate = Ref<Sprite>(plate);
    if (_prize) {
        auto& image = add<Sprite>("icon/" + _prize->icon + ".png");
        image.setAnchor({0.5F, 0.5F});
        _image = Ref<Sprite>(image);
    }
    setOpacity(0);
    runAction(fadeTo(kFadeInTime, 255));
}

void AwardFishObject::setColor(Color3 color) {
    // Before playMove() both references are empty, so each is tested.
    FishObject::setColor(color);
    if (Sprite* plate = _plate.get()) plate->setColor(color);
    if (Sprite* image = _image.get()) image->setColor(color);
}

// The fish counts as dead at once, yet its node stays for the two seconds of the fade.
void AwardFishObject::playDie() {
    setDead();
    stopAimEffect();
    removeShadow();
    runAction(sequence(fadeTo(kFadeOutTime, 0), removeSelf()));
}

}  // namespace ondavel
