#pragma once

#include <optional>

#include "app/models/shop/shop_const.h"
#include "app/views/view_name.h"

namespace ondavel {

struct ShopViewParams {
    // The tab to open on, read as a position in the shop's tab list; none, or one of no tab, opens the first.
    std::optional<ShopConst::Tab> index;
};

// The shop: gold packs and the month card.
inline constexpr ViewName<ShopViewParams> SHOP_VIEW{"SHOP_VIEW"};

}  // namespace ondavel
