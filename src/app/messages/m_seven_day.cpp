/*
 * Registers the three seven-day requests, ids 0x1601 to 0x1603, in the catalogue passed in, each
 * with its module and message name, the activity service and a Chinese label.
 */
#include "app/messages/m_seven_day.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/seven_day.pb.h"

namespace ondavel {

void addSevenDayMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "seven_day";
    catalogue.add(M_SevenDay::getInfo, module, "getInfo", {SERVICE::ACTIVITY, "获取七日奖励信息"});
    catalogue.add(M_SevenDay::getLoginAward, module, "getLoginAward", {SERVICE::ACTIVITY, "领取七日登录奖励"});
    catalogue.add(M_SevenDay::getChargeAward, module, "getChargeAward", {SERVICE::ACTIVITY, "领取七日充值奖励"});
}

}  // namespace ondavel
