#pragma once

#include <string_view>

namespace ondavel {

// What a view that takes nothing is opened with.
struct NoParams {};

// The name of a window and the parameters it is opened with. A feature's view-name header declares its name and its
// parameter type, never the view class, so models and controllers can open a window without knowing it:
//     struct ShopViewParams { int index = 1; };
//     inline constexpr ViewName<ShopViewParams> SHOP_VIEW{"SHOP_VIEW"};
//     viewMgr().show(SHOP_VIEW, {.index = ShopConst::Tab::GOLD});
template <class Params = NoParams>
struct ViewName {
    using ParamsType = Params;
    std::string_view name;
};

}  // namespace ondavel
