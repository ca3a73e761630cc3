/*
 * Enters the treasure hunt's messages in the catalogue: four requests the client makes and one
 * push that announces a win.
 */
#include "app/messages/m_lottery.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/lottery.pb.h"

namespace ondavel {

void addLotteryMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "lottery";
    const auto& service = SERVICE::ACTIVITY;
    catalogue.add(M_Lottery::getInfo, module, "getInfo", {service, "获取寻宝信息"});
    catalogue.add(M_Lottery::getRank, module, "getRank", {service, "获取寻宝排行"});
    catalogue.add(M_Lottery::getGoodsRecords, module, "getGoodsRecords", {service, "获取寻宝奖品记录"});
    // In M_Lottery this handle shares its name with the proto namespace. A name before :: is
    // looked up among namespaces and types only, so lottery::WinRecord still resolves after the
    // handle is declared.
    catalogue.add(M_Lottery::lottery, module, "lottery", {service, "寻宝"});
    catalogue.add(M_Lottery::onSysLottery, module, "onSysLottery", {service, "寻宝中奖广播"});
}

}  // namespace ondavel
