#pragma once

#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/award_popup.h"

namespace ondavel {

// The popup of a won cannon: the cannon's picture on a card, its name at the card's top.
class AwardGunView : public AwardPopup {
public:
    static constexpr float TITLE_Y = DEFAULT_SIZE.height / 2 - 40;
    static constexpr float LIGHT_SCALE = 1.3F;
    static constexpr const char* CARD_IMAGE = "common/item_bg.png";
    static constexpr float NAME_FONT_SIZE = 22;
    static constexpr float NAME_TOP = 10;
    static constexpr Color4 NAME_OUTLINE{0, 0, 0, 255};

    explicit AwardGunView(const AwardGunViewParams& params);

    // The picture of cannon `gunId`, as an icon name: its row's in the cannon table, else the one of its number.
    static std::string gunIcon(int gunId);
};

}  // namespace ondavel
