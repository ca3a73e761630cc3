#pragma once

#include <map>
#include <string>

#include "app/models/shop/shop_const.h"
#include "config/shop_gold.h"

namespace ondavel {

// One tab of the shop: the kind that names it, its label and its rows by id.
struct ShopTab {
    ShopConst::Tab index = ShopConst::Tab::GOLD;
    std::string name;
    std::map<int, ShopGold> config;
};

}  // namespace ondavel
