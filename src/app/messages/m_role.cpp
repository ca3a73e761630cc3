/*
 * Enters the role's messages in the catalogue: profile and settings, gifts, balances, cannons and
 * recharges. They stand in the order of their numbers, 0x0301 to 0x0314, which are hexadecimal, so
 * 0x0309 is followed by 0x030a.
 */
#include "app/messages/m_role.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/role.pb.h"

namespace ondavel {

void addRoleMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "role";
    const auto& service = SERVICE::AGENT;
    catalogue.add(M_Role::getRoleInfo, module, "getRoleInfo", {service, "获取角色信息"});
    catalogue.add(M_Role::getSeting, module, "getSeting", {service, "获取设置"});
    // The two requests that upload data, saveSeting and changeRoleInfo, pass ProtoLog::REQUEST;
    // the award and energy claims and shopTest pass ProtoLog::EC; the other entries leave that
    // argument out.
    catalogue.add(M_Role::saveSeting, module, "saveSeting", {service, "保存设置", ProtoLog::REQUEST});
    catalogue.add(M_Role::getReturnStatus, module, "getReturnStatus", {service, "获取回归状态"});
    catalogue.add(M_Role::getReturnAward, module, "getReturnAward", {service, "领取回归奖励", ProtoLog::EC});
    // Unlike the return gift's pair, this status request and its claim both send the client's
    // version code.
    catalogue.add(M_Role::getChangeBagStatus, module, "getChangeBagStatus", {service, "获取换包状态"});
    catalogue.add(M_Role::getChangeBagAward, module, "getChangeBagAward", {service, "领取换包奖励", ProtoLog::EC});
    catalogue.add(M_Role::getFirstChargeInfo, module, "getFirstChargeInfo", {service, "获取首充状态"});
    catalogue.add(M_Role::getFundJoinsStatus, module, "getFundJoinsStatus", {service, "获取夺宝参与状态"});
    catalogue.add(M_Role::changeRoleInfo, module, "changeRoleInfo", {service, "修改角色信息", ProtoLog::REQUEST});
    catalogue.add(M_Role::loadOver, module, "loadOver", {service, "加载完成"});
    catalogue.add(M_Role::useGoldEnergy, module, "useGoldEnergy", {service, "领取黄金炮能量", ProtoLog::EC});
    // These pushes carry the new total, to be stored and not added: with 100 gold, a gain of 50
    // arrives as 150. Gold and cumulative recharge are 64-bit, treasure cards 32-bit.
    catalogue.add(M_Role::onGoldUpdate, module, "onGoldUpdate", {service, "金币更新"});
    catalogue.add(M_Role::onTreasureUpdate, module, "onTreasureUpdate", {service, "夺宝卡更新"});
    catalogue.add(M_Role::onChargeNumUpdate, module, "onChargeNumUpdate", {service, "累计充值更新"});
    catalogue.add(M_Role::onGetActivityGun, module, "onGetActivityGun", {service, "获得限时炮台"});
    catalogue.add(M_Role::onActivityGunEnd, module, "onActivityGunEnd", {service, "限时炮台到期"});
    catalogue.add(M_Role::onGetGoldGun, module, "onGetGoldGun", {service, "获得黄金炮"});
    // The reply is NoBody, so the result of the purchase shows in the pushes that follow,
    // onChargeSuccess among them.
    catalogue.add(M_Role::shopTest, module, "shopTest", {service, "测试购买", ProtoLog::EC});
    catalogue.add(M_Role::onChargeSuccess, module, "onChargeSuccess", {service, "充值成功"});
}

}  // namespace ondavel
