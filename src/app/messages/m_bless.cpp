/*
 * Catalogues the requests for blessing prizes, claiming them and reading their records.
 */
#include "app/messages/m_bless.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/bless.pb.h"

namespace ondavel {

void addBlessMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "bless";
    // The module has its own name and number but goes through the ACTIVITY service, as the
    // activity messages do.
    const auto& service = SERVICE::ACTIVITY;
    catalogue.add(M_Bless::getInfo, module, "getInfo", {service, "获取祈福信息"});
    catalogue.add(M_Bless::bless, module, "bless", {service, "祈福"});
    catalogue.add(M_Bless::getAward, module, "getAward", {service, "领取祈福奖品"});
    catalogue.add(M_Bless::getGoodsRecords, module, "getGoodsRecords", {service, "获取祈福奖品记录"});
}

}  // namespace ondavel
