#include "app/messages/m_activity.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/activity.pb.h"

namespace ondavel {

void addActivityMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "activity";
    const auto& service = SERVICE::ACTIVITY;
    catalogue.add(M_Activity::getActivityTime, module, "getActivityTime", {service, "获取活动时间"});
    catalogue.add(M_Activity::onActivityTimeUpdate, module, "onActivityTimeUpdate", {service, "活动时间更新"});
    catalogue.add(M_Activity::getRollInfo, module, "getRollInfo", {service, "获取充值转盘信息"});
    catalogue.add(M_Activity::onRollInfoUpdate, module, "onRollInfoUpdate", {service, "充值转盘信息更新"});
    catalogue.add(M_Activity::rollDisk, module, "rollDisk", {service, "充值转盘抽奖"});
}

}  // namespace ondavel
