#pragma once

#include <string>
#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A prize of the coupons (the `coupon_award` table): collecting `num` cards of face `type` makes it claimable.
struct CouponAward {
    static constexpr std::string_view TABLE = "coupon_award";

    int id = 0;
    // The card face, 1 to 4.
    int type = 0;
    int num = 0;
    // Rich text: the count and the face's picture.
    std::string desc;
    // The prize's caption.
    std::string content;
    // Under "icon/", without ".png".
    std::string icon;
    // 1 gold, 2 cannon.
    int awardType = 0;
    GoodsAward award;

    static CouponAward parse(const RowReader& row);
};

}  // namespace ondavel
