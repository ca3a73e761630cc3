#pragma once

#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/award_popup.h"

namespace ondavel {

// The popup of a won cannon: the cannon's picture on a lit card, its name on the card's foot.
class AwardGunView : public AwardPopup {
public:
    static constexpr float TITLE_Y = DEFAULT_SIZE.height / 2 - 40;
    static constexpr float LIGHT_SCALE = 1.3F;
    static constexpr const char* CARD_IMAGE = "common/box_12_bg.png";
    static constexpr Rect CARD_CAP_INSETS{20, 20, 56, 56};
    static constexpr Size CARD_SIZE{180, 196};
    // The cannon stands this far above the card's middle, clear of the name.
    static constexpr float GUN_RISE = 16;
    static constexpr float NAME_FONT_SIZE = 22;
    static constexpr float NAME_BOTTOM = 12;
    static constexpr Color4 NAME_OUTLINE{10, 42, 99, 255};
    static constexpr float NAME_OUTLINE_WIDTH = 2;

    explicit AwardGunView(const AwardGunViewParams& params);

    // The picture of cannon `gunId`, as an icon name: its row's in the cannon table, else the one of its number.
    static std::string gunIcon(int gunId);
};

}  // namespace ondavel
