/*
 * Plays the bomb's death: the bomb starts its own fade, then a link is drawn from it to each fish
 * the board reports in range.
 */
#include "app/views/catch_fish/local_bomb_object.h"

#include "app/views/catch_fish/fish_board.h"
#include "app/views/catch_fish/fish_link.h"
#include "engine/action/actions.h"

namespace ondavel {
namespace {

constexpr double kFadeTime = 1;

}  // namespace

std::unique_ptr<LocalFishObject> LocalFishObject::create(FishObjectParams params) {
    auto parts = findParts(params);
    if (!parts) return nullptr;
    // The constructor is protected, so make_unique cannot reach it.
    return std::unique_ptr<LocalFishObject>(new LocalFishObject(std::move(params), std::move(*parts)));
}

LocalFishObject::LocalFishObject(FishObjectParams params, Parts parts)
    : FishObject(std::move(params), std::move(parts)) {}

void LocalFishObject::fadeAway() {
    setDead();
    stopAimEffect();
    removeShadow();
    runAction(sequence(fadeTo(kFadeTime, 0), removeSelf()));
}

void LocalFishObject::playDie() {
    fadeAway();
    const FishBoard* board = params().view;
    // Without a board or a parent the bomb still fades and removes itself, but no links are drawn.
    if (board == nullptr || parent() == nullptr) return;
    for (FishObject* fish : board->getRangeFishes(*this, RADIUS)) playFishLink(*parent(), *this, *fish);
}

}  // namespace ondavel
