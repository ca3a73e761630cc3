#pragma once

#include <memory>

#include "app/views/component/animation_view.h"

namespace ondavel {

// An effect of the room from its row of the animation table; null, with one warning per row, when the table or the
// atlases do not have it yet, so that the room plays on without that effect.
std::unique_ptr<AnimationView> makeRoomAnimation(int resId, AnimationViewParams params = {});

// A picture of the room by frame or file name; null, with one warning per name, when it is not packed.
std::unique_ptr<Sprite> makeRoomSprite(std::string_view name);

}  // namespace ondavel
