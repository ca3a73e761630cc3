#include "app/views/catch_fish/fish_link.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "app/views/catch_fish/fish_object.h"
#include "app/views/component/animation_view.h"

namespace ondavel {
namespace {

// Above every fish's depth layer, below the water ripple.
constexpr int kLinkZOrder = 1000;

}  // namespace

AnimationView& playFishLink(Node& fishLayer, const FishObject& from, const FishObject& to) {
    auto& link = fishLayer.add(
        std::make_unique<AnimationView>(AnimationViewParams{.resId = FISH_LINK_ANIMATION, .autoRemove = true}),
        kLinkZOrder);
    // Board y runs down, so the board's angle is the node's clockwise turn.
    const double dx = to.getX() - from.getX();
    const double dy = to.getY() - from.getY();
    link.setAnchor({0, 0.5F});
    link.setPosition(from.position());
    link.setRotation(static_cast<float>(std::atan2(dy, dx) * 180 / std::numbers::pi));
    if (const float width = link.size().width; width > 0)
        link.setScaleX(static_cast<float>(std::hypot(dx, dy) / width));
    link.play();
    return link;
}

}  // namespace ondavel
