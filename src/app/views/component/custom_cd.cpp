/*
 * Builds a mirrored radial progress from a sprite's frame, size and position, then removes that
 * sprite. Percentages pass straight through to the progress node.
 */
#include "app/views/component/custom_cd.h"

#include "engine/core/error.h"
#include "engine/scene/radial_progress.h"
#include "engine/scene/sprite.h"

namespace ondavel {

CustomCD& CustomCD::create(const CustomCDParams& params) {
    require(params.parent != nullptr, "CustomCD::create: no parent to add the overlay to");
    return params.parent->add(make(params), params.zorder);
}

std::unique_ptr<CustomCD> CustomCD::make(const CustomCDParams& params) {
    return std::unique_ptr<CustomCD>(new CustomCD(params));
}

CustomCD::CustomCD(const CustomCDParams& params) {
    Sprite* sprite = params.maskSp;
    Vec2 pos = params.pos;
    if (sprite) {
        pos = sprite->position();
    } else {
        // This sprite only lends its frame and size, and is removed again below.
        sprite = &add<Sprite>(DEFAULT_FRAME);
    }
    const Size size = sprite->size();
    setSize(size);
    setAnchor({0.5F, 0.5F});
    setPosition(pos);
    // The centred anchor makes the mirroring turn the node in place.
    setScaleX(-1);
    auto& progress = add<RadialProgress>(sprite->frame());
    progress.setPercentage(100);
    progress.setAnchor({0.5F, 0.5F});
    progress.setPosition(size.width / 2, size.height / 2);
    progress.setScale(params.scale);
    _progress = &progress;
    // Must stay last: size, position and frame are all read from the sprite before it goes.
    if (sprite->parent()) sprite->removeFromParent();
}

void CustomCD::setPercentage(float percent) {
    _progress->setPercentage(percent);
}

float CustomCD::getPercentage() const {
    return _progress->percentage();
}

}  // namespace ondavel
