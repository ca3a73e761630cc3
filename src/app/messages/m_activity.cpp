/*
 * Enters the activity, recharge wheel, share and recharge award messages in the catalogue, all
 * under one module name and one service. The header only forward-declares the message bodies, so
 * their generated definitions are included here.
 */
#include "app/messages/m_activity.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/activity.pb.h"

namespace ondavel {

void addActivityMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "activity";
    const auto& service = SERVICE::ACTIVITY;
    // The quoted name repeats the handle's identifier by hand; renaming a handle means changing
    // both.
    catalogue.add(M_Activity::getActivityTime, module, "getActivityTime", {service, "获取活动时间"});
    catalogue.add(M_Activity::onActivityTimeUpdate, module, "onActivityTimeUpdate", {service, "活动时间更新"});
    catalogue.add(M_Activity::getRollInfo, module, "getRollInfo", {service, "获取充值转盘信息"});
    catalogue.add(M_Activity::onRollInfoUpdate, module, "onRollInfoUpdate", {service, "充值转盘信息更新"});
    catalogue.add(M_Activity::rollDisk, module, "rollDisk", {service, "充值转盘抽奖"});

    catalogue.add(M_Activity::shareSuccess, module, "shareSuccess", {service, "分享成功"});
    catalogue.add(M_Activity::getDailyRechargeInfo, module, "getDailyRechargeInfo", {service, "获取每日充值信息"});
    catalogue.add(M_Activity::getDailyRechargeAward, module, "getDailyRechargeAward", {service, "领取每日充值奖励"});
    catalogue.add(M_Activity::getRoundRechargeInfo, module, "getRoundRechargeInfo", {service, "获取累计充值信息"});
    catalogue.add(M_Activity::getRoundRechargeAward, module, "getRoundRechargeAward", {service, "领取累计充值奖励"});
    // These two pushes are catalogued although the client does not listen to them, so the table
    // still covers all the handles its header declares.
    catalogue.add(M_Activity::onDaySendAward, module, "onDaySendAward", {service, "每日充值奖励发放"});
    catalogue.add(M_Activity::onRoundSendAward, module, "onRoundSendAward", {service, "累计充值奖励发放"});
}

}  // namespace ondavel
