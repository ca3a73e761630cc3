/*
 * Registers the wish pool's three requests, ids 0x1801 to 0x1803, all under the activity service;
 * a new message needs both its handle in the header and a row here.
 */
#include "app/messages/m_wish_pool.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/wish_pool.pb.h"

namespace ondavel {

void addWishPoolMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "wish_pool";
    const auto& service = SERVICE::ACTIVITY;
    catalogue.add(M_WishPool::getInfo, module, "getInfo", {service, "获取许愿池信息"});
    catalogue.add(M_WishPool::getGoodsRecords, module, "getGoodsRecords", {service, "获取许愿池奖品记录"});
    catalogue.add(M_WishPool::makeWish, module, "makeWish", {service, "许愿"});
}

}  // namespace ondavel
