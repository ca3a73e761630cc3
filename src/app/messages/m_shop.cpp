/*
 * Registers the two shop requests, ids 0x0b01 and 0x0b02, both under the CHARGE service, which
 * they share through one local reference.
 */
#include "app/messages/m_shop.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/shop.pb.h"

namespace ondavel {

void addShopMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "shop";
    const auto& service = SERVICE::CHARGE;
    catalogue.add(M_Shop::getGiftShopInfo, module, "getGiftShopInfo", {service, "获取商城购买状态"});
    catalogue.add(M_Shop::getMonthCardDays, module, "getMonthCardDays", {service, "获取月卡剩余天数"});
}

}  // namespace ondavel
