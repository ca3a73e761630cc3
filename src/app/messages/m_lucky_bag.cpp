/*
 * Enters the lucky bag's messages in the catalogue, three requests and two pushes, in the order of
 * their numbers, 0x01 to 0x05.
 */
#include "app/messages/m_lucky_bag.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/lucky_bag.pb.h"

namespace ondavel {

void addLuckyBagMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "lucky_bag";
    const auto& service = SERVICE::ACTIVITY;
    catalogue.add(M_LuckyBag::getInfo, module, "getInfo", {service, "获取福袋信息"});
    catalogue.add(M_LuckyBag::onSysBagOpen, module, "onSysBagOpen", {service, "福袋开奖广播"});
    // The body is the new count itself, not a change to add to the old one.
    catalogue.add(M_LuckyBag::onBagNumUpdate, module, "onBagNumUpdate", {service, "福袋数量更新"});
    catalogue.add(M_LuckyBag::getGoodsRecords, module, "getGoodsRecords", {service, "获取我的福袋奖品"});
    catalogue.add(M_LuckyBag::open, module, "open", {service, "开福袋"});
}

}  // namespace ondavel
