/*
 * Registers the sign-in draw's three requests, ids 0x1901 to 0x1903; other modules have a getInfo
 * too, so the module name is what tells them apart.
 */
#include "app/messages/m_sign_disk.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/sign_disk.pb.h"

namespace ondavel {

void addSignDiskMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "sign_disk";
    catalogue.add(M_SignDisk::getInfo, module, "getInfo", {SERVICE::ACTIVITY, "获取签到抽奖信息"});
    catalogue.add(M_SignDisk::signDraw, module, "signDraw", {SERVICE::ACTIVITY, "签到抽奖"});
    catalogue.add(M_SignDisk::getTotalSignAward, module, "getTotalSignAward", {SERVICE::ACTIVITY, "领取累计签到宝箱"});
}

}  // namespace ondavel
