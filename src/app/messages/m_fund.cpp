/*
 * Enters the treasure fund's two requests in the catalogue; both answer with NoBody, so neither
 * reply carries the card balance left after the trade.
 */
#include "app/messages/m_fund.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/fund.pb.h"

namespace ondavel {

void addFundMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "fund";
    const auto& service = SERVICE::CHARGE;
    catalogue.add(M_Fund::join, module, "join", {service, "参与夺宝"});
    catalogue.add(M_Fund::exchange, module, "exchange", {service, "兑换奖品"});
}

}  // namespace ondavel
