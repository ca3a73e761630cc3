/*
 * Makes the bomb whose death reaches across the board. It fades itself first, then links to the
 * fishes the board reports, and last lays its row's dead effect over the screen.
 */
#include "app/views/catch_fish/global_bomb_object.h"

#include "app/views/catch_fish/fish_board.h"
#include "app/views/catch_fish/fish_link.h"

namespace ondavel {
namespace {

// The middle of the screen in the fish layer, and how far the blast stands above the bomb.
constexpr Vec2 kScreenCentre{512, 288};
constexpr int kEffectLift = 1000;

}  // namespace

std::unique_ptr<GlobalFishObject> GlobalFishObject::create(FishObjectParams params) {
    auto parts = findParts(params);
    if (!parts) return nullptr;
    return std::unique_ptr<GlobalFishObject>(new GlobalFishObject(std::move(params), std::move(*parts)));
}

void GlobalFishObject::playDie() {
    fadeAway();
    Node* layer = parent();
    // Links and blast are added to the parent layer, so a bomb without a parent only fades.
    if (layer == nullptr) return;
    if (const FishBoard* board = params().view)
        for (FishObject* fish : board->getViewPortFishes()) playFishLink(*layer, *this, *fish);
    if (const int effect = getRow().deadEffect; effect > 0) {
        auto& blast =
            layer->add(std::make_unique<AnimationView>(AnimationViewParams{.resId = effect, .autoRemove = true}),
                       zOrder() + kEffectLift);
        // The centred anchor makes the position below the middle of the picture, not its corner.
        blast.setAnchor({0.5F, 0.5F});
        blast.setPosition(kScreenCentre);
        blast.play();
    }
}

}  // namespace ondavel
