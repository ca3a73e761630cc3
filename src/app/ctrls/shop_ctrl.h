#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/shop/shop_model.h"

namespace ondavel {

// The shop: its purchases and the state of its cards.
class ShopCtrl : public Ctrl<ShopModel> {
public:
    static constexpr std::string_view KEY = "shop";
};

}  // namespace ondavel
