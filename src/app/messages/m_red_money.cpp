/*
 * Enters the red-packet rain's messages in the catalogue. Three pushes mark its start, its end and
 * a hand-out of packets, while getActivityStatus tells a client that missed onStart whether the
 * rain runs.
 */
#include "app/messages/m_red_money.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/red_money.pb.h"

namespace ondavel {

void addRedMoneyMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "red_money";
    catalogue.add(M_RedMoney::getActivityStatus, module, "getActivityStatus", {SERVICE::ACTIVITY, "红包雨状态"});
    catalogue.add(M_RedMoney::onStart, module, "onStart", {SERVICE::ACTIVITY, "红包雨开始"});
    catalogue.add(M_RedMoney::onEnd, module, "onEnd", {SERVICE::ACTIVITY, "红包雨结束"});
    catalogue.add(M_RedMoney::onMoneySend, module, "onMoneySend", {SERVICE::ACTIVITY, "发红包"});
    // The request has no body, so the client cannot choose which packet it opens.
    catalogue.add(M_RedMoney::openBag, module, "openBag", {SERVICE::ACTIVITY, "抢红包"});
}

}  // namespace ondavel
