#pragma once

#include "app/views/component/award_popup.h"
#include "app/views/component/award_view_name.h"

namespace ondavel {

// The popup of one reward: its icon, and its caption below.
class AwardView : public AwardPopup {
public:
    static constexpr float TITLE_Y = DEFAULT_SIZE.height / 2 - 70;
    static constexpr float LIGHT_SCALE = 1.3F;
    static constexpr float DESC_Y = -130;
    static constexpr Color4 DESC_SHADOW_COLOR{0, 0, 0, 255};
    static constexpr Vec2 DESC_SHADOW_OFFSET{2, -2};
    static constexpr float DESC_SHADOW_BLUR = 2;

    explicit AwardView(const AwardViewParams& params);
};

}  // namespace ondavel
