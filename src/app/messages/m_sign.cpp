/*
 * Registers the weekly sign-in's three requests, ids 0x1701 to 0x1703; each name string is written
 * by hand and has to match its handle.
 */
#include "app/messages/m_sign.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/sign.pb.h"

namespace ondavel {

void addSignMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "sign";
    catalogue.add(M_Sign::getInfo, module, "getInfo", {SERVICE::ACTIVITY, "获取签到信息"});
    catalogue.add(M_Sign::getDayAward, module, "getDayAward", {SERVICE::ACTIVITY, "签到"});
    catalogue.add(M_Sign::getWeekAward, module, "getWeekAward", {SERVICE::ACTIVITY, "领取签到宝箱"});
}

}  // namespace ondavel
