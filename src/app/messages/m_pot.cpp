/*
 * Enters the guessing game's messages in the catalogue: requests to look at rounds and to bet, and
 * two pushes that close a round, onCodeOpen with the drawn code and onSendAward once the prizes
 * are paid.
 */
#include "app/messages/m_pot.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/pot.pb.h"

namespace ondavel {

void addPotMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "pot";
    const auto& service = SERVICE::ACTIVITY;
    catalogue.add(M_Pot::getInfo, module, "getInfo", {service, "获取幸运竞猜信息"});
    catalogue.add(M_Pot::bet, module, "bet", {service, "幸运竞猜下注"});
    // Both detail requests send a RoundQuery; this one answers with the role's own bets, the next
    // with the round's winners.
    catalogue.add(M_Pot::getHistoryDetail, module, "getHistoryDetail", {service, "获取我的竞猜详情"});
    catalogue.add(M_Pot::getRoundDetail, module, "getRoundDetail", {service, "获取开奖详情"});
    catalogue.add(M_Pot::onCodeOpen, module, "onCodeOpen", {service, "幸运竞猜开奖"});
    catalogue.add(M_Pot::onSendAward, module, "onSendAward", {service, "幸运竞猜派奖"});
}

}  // namespace ondavel
