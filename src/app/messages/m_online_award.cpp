/*
 * Enters the online award's two requests in the catalogue; both answer with OnlineAwardInfo, so a
 * claim brings back the day's state without a second getInfo.
 */
#include "app/messages/m_online_award.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/online_award.pb.h"

namespace ondavel {

void addOnlineAwardMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "online_award";
    catalogue.add(M_OnlineAward::getInfo, module, "getInfo", {SERVICE::ACTIVITY, "获取在线奖励信息"});
    catalogue.add(M_OnlineAward::receiveAward, module, "receiveAward", {SERVICE::ACTIVITY, "领取在线奖励"});
}

}  // namespace ondavel
