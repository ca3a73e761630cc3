#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace shop {
class ShopStatusInfo;
}  // namespace shop

namespace ondavel {

class Catalogue;

namespace M_Shop {
// Which rows the role has bought.
inline constexpr Request<NoBody, shop::ShopStatusInfo> getGiftShopInfo{ModuleNumber::code(ModuleNumber::shop, 0x01)};
// The days of month card the role has left.
inline constexpr Request<NoBody, int32_t> getMonthCardDays{ModuleNumber::code(ModuleNumber::shop, 0x02)};
}  // namespace M_Shop

void addShopMessages(Catalogue& catalogue);

}  // namespace ondavel
