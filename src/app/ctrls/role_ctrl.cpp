/*
 * Keeps the role's model in step with the server and passes its changes on to the other
 * controllers and windows they concern. Pushes registered in the constructor update gold,
 * treasure, cannons, charges and red points; requests fetch or change the rest and touch the model
 * only after the server accepts. Settings have to be fetched before they can be saved. Phone
 * binding depends on the platform, and it freezes the gold and treasure pushes around its server
 * request.
 */
#include "app/ctrls/role_ctrl.h"

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/crazy_box_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/ctrls/shop_ctrl.h"
#include "app/messages/m_misc.h"
#include "app/messages/m_mobile.h"
#include "app/messages/m_red_point.h"
#include "app/messages/m_role.h"
#include "app/utils/award_items.h"
#include "app/views/back_gift/back_gift_view_name.h"
#include "app/views/replace_package/replace_award_view_name.h"
#include "app/views/shop/gun_time_out_view_name.h"
#include "config/shop_gun.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/engine.h"
#include "proto/misc.pb.h"
#include "proto/mobile.pb.h"
#include "proto/role.pb.h"

namespace ondavel {
namespace {

// Copies the reply into the model's struct field by field. Cannons with a time limit are added
// afterwards, as pairs of cannon id and end second.
RoleInfo roleInfoOf(const role::RoleInfo& reply) {
    RoleInfo info{
        .gold = reply.gold(),
        .treasure = reply.treasure(),
        .gun = reply.gun(),
        .gunLevel = reply.gun_level(),
        .guns = {reply.guns().begin(), reply.guns().end()},
        .isEnergy = reply.is_energy(),
        .goldGunTreauser = reply.gold_gun_treauser(),
        .goldGunGoldCost = reply.gold_gun_gold_cost(),
        .goldEnergyStep = reply.gold_energy_step(),
        .frozenGoldCost = reply.frozen_gold_cost(),
        .frozenGoldMax = reply.frozen_gold_max(),
        .critGoldCost = reply.crit_gold_cost(),
        .critGoldMax = reply.crit_gold_max(),
        .chargeNum = reply.charge_num(),
        .mobileNum = reply.mobile_num(),
        .nickname = reply.nickname(),
        .avatar = reply.avatar(),
    };
    for (const role::EndGun& gun : reply.end_guns()) info.endGuns.push_back({gun.gun_id(), gun.end_sec()});
    return info;
}

// A push that should carry a value and came without one changes nothing.
template <class T>
bool carries(const ServerEvent<T>& event) {
    // Only the presence of a value counts: a push of gold 0 has data, so it passes and sets the
    // gold to 0.
    if (event.data) return true;
    logWarning("{} came without its value: ignored", event.name);
    return false;
}

void showErrorTip(ErrorCode code) {
    viewMgr().showErrorMsg(code);
}

}  // namespace

RoleCtrl::RoleCtrl() {
    addEvent(M_Role::onGoldUpdate, [this](const ServerEvent<int64_t>& event) {
        if (carries(event)) getModel().setGold(*event.data);
    });
    addEvent(M_Role::onTreasureUpdate, [this](const ServerEvent<int32_t>& event) {
        if (carries(event)) getModel().setTreasure(*event.data);
    });
    // This push has no body; its arrival is the whole message, so there is nothing to check.
    addEvent(M_Role::onGetGoldGun, [this](const ServerEvent<NoBody>&) { getModel().getGoldGun(); });
    // A new charge total concerns other controllers too, so it goes through a method instead of
    // straight into the model.
    addEvent(M_Role::onChargeNumUpdate, [this](const ServerEvent<int64_t>& event) {
        if (carries(event)) onChargeNumUpdate(*event.data);
    });
    addEvent(M_Role::onActivityGunEnd, [this](const ServerEvent<int32_t>& event) {
        if (carries(event)) onActivityGunEnd(*event.data);
    });
    addEvent(M_Role::onGetActivityGun, [this](const ServerEvent<role::EndGun>& event) {
        // An unset id would read as protobuf's default and add a cannon nobody was given, so the
        // id is checked as well as the body.
        if (!event.data || !event.data->has_gun_id()) {
            logWarning("{} came without its cannon: ignored", event.name);
            return;
        }
        getModel().addEndGun({event.data->gun_id(), event.data->end_sec()});
    });
    addEvent(M_RedPoint::onActive, [this](const ServerEvent<role::RedPoint>& event) {
        // An empty name counts as no icon. The push only ever turns a red point on: the status is
        // fixed to true below.
        if (!event.data || event.data->data().empty()) {
            logWarning("{} came without its icon: ignored", event.name);
            return;
        }
        getModel().pushRedPoint({.name = event.data->data(), .status = true});
    });
}

void RoleCtrl::getSetting() {
    request(M_Role::getSeting, [this](const RequestResult<role::Setting>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // Text that does not parse is not put into the model. As saveSetting refuses to run
        // without settings there, a failed parse does not lead to the server's copy being
        // overwritten.
        auto setting = RoleSetting::parse(result.data->data());
        if (!setting)
            return logWarning("the role's settings are not one JSON object: they stay on the server as they are");
        getModel().setSetting(*std::move(setting));
    });
}

void RoleCtrl::getReturnStatus() {
    request(M_Role::getReturnStatus, [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // The optional itself is passed, so the model can tell a missing status from a status of
        // 0.
        getModel().setReturnStatus(result.data);
    });
}

void RoleCtrl::getChangeBagStatus() {
    request(M_Role::getChangeBagStatus, global().VERSION_CODE,
            [this](const RequestResult<role::ChangeBagStatus>& result) {
                if (!result.ok()) return showErrorTip(result.errorCode);
                // A flag the server left out counts as false.
                getModel().setChangeBagStatus(result.data->has_data() && result.data->data());
            });
}

void RoleCtrl::getRoleInfo(int32_t roleId) {
    request(M_Role::getRoleInfo, roleId,
            [this](const RequestResult<role::RoleInfo>& result) {
                if (!result.ok()) return showErrorTip(result.errorCode);
                getModel().setRoleInfo(roleInfoOf(*result.data));
            },
            {.showView = false});
}

void RoleCtrl::saveSetting() {
    // Saving sends the whole settings text, so saving before the fetch has succeeded would replace
    // the server's copy with one that lacks its contents.
    if (!getModel().hasSetting()) {
        logWarning("the role's settings never arrived: nothing is saved over the server's copy");
        return;
    }
    role::Setting setting;
    setting.set_data(getModel().getSetting().text());
    request(M_Role::saveSeting, setting, [](const RequestResult<NoBody>& result) {
        if (!result.ok()) showErrorTip(result.errorCode);
    });
}

void RoleCtrl::setGuideState() {
    RoleSetting& setting = getModel().getSetting();
    // A guide already marked as done sends nothing, so repeated calls cost no request.
    if (setting.doGuide()) return;
    // The flag has to be set before the save, because saveSetting serialises what the model holds
    // at that moment.
    setting.setDoGuide(true);
    saveSetting();
}

void RoleCtrl::changeRoleInfo(const std::string& nickname, int avatar) {
    role::ChangeRoleInfo change;
    change.set_nickname(nickname);
    change.set_avatar(avatar);
    // The answer has no body, so the callback keeps its own copies of the name and avatar. The
    // model takes them only after the server has accepted the change.
    request(M_Role::changeRoleInfo, change, [this, nickname, avatar](const RequestResult<NoBody>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        getModel().changeRoleInfo(nickname, avatar);
        viewMgr().showTip({.text = _T("SETTING_CHANGE_SUCCESS")});
    });
}

void RoleCtrl::useMiscCode(const std::string& code) {
    misc::MiscCode body;
    body.set_code(code);
    body.set_pid(global().PID);
    request(M_Misc::useMiscCode, body, [this](const RequestResult<misc::MiscCodeResult>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        std::vector<AwardItem> awards;
        // Each entry is either a cannon or goods, decided by a positive gun id. For example, gun
        // id 12 adds cannon 12 to the model and shows it as a cannon, while gun id 0 with goods id
        // 3 and amount 50 becomes goodsAward(3, 50).
        for (const misc::MiscGoods& goods : result.data->misc_goods()) {
            std::optional<AwardItem> award;
            if (goods.gun_id() > 0) {
                getModel().addGun(goods.gun_id());
                award = cannonAward(goods.gun_id());
            } else {
                award = goodsAward(goods.goods_id(), goods.amount());
            }
            // An entry for which no award item could be made is left out of the popup; a cannon
            // has been added to the model by then all the same.
            if (award) awards.push_back(*std::move(award));
        }
        viewMgr().showAwards({.awards = std::move(awards)});
        getModel().useMiscCode();
    });
}

void RoleCtrl::sendActiveCode(const std::string& phoneNum) {
    // The code is requested through the host app, whose method name and argument style differ:
    // Android takes positional arguments and a callback, iOS named ones. Other platforms only show
    // a tip.
    switch (engine().platform()) {
        case Platform::android:
            // The host's completion brings nothing the client uses.
            ctrls().get<SdkCtrl>().call(
                {.method = "getVerificationCode", .args = {phoneNum, HostCallback(lifetime(), [](const auto&) {})}});
            break;
        case Platform::ios:
            ctrls().get<SdkCtrl>().call({.method = "clickPhone", .named = {{"phoneNum", phoneNum}}});
            break;
        default: viewMgr().showTip({.text = _T("FUNC_NOT_OPEN")});
    }
}

void RoleCtrl::checkActiveCode(const std::string& verifyCode, const std::string& phoneNum,
                               std::optional<LoginConst::FunnelFlag> bindSource) {
    // Only Android goes on to the server request below. On iOS the host gets the code and the
    // number and the method ends, without freezing any event.
    switch (engine().platform()) {
        case Platform::android: break;
        case Platform::ios:
            ctrls().get<SdkCtrl>().call(
                {.method = "clickCode", .named = {{"code", verifyCode}, {"phoneNum", phoneNum}}});
            return;
        default: return viewMgr().showTip({.text = _T("FUNC_NOT_OPEN")});
    }
    // The freeze comes before the request, so no gold or treasure push can slip in between sending
    // and the answer. A refusal lifts it before the tip is shown.
    freezeEvents();
    mobile::ActiveCode code;
    code.set_data(verifyCode);
    request(M_Mobile::checkActiveCode, code, [this, phoneNum, bindSource](const RequestResult<NoBody>& result) {
        if (!result.ok()) {
            unfreezeEvents();
            return showErrorTip(result.errorCode);
        }
        // The funnel step is recorded only for an accepted code, and only if the caller named one.
        if (bindSource) ctrls().get<LoginCtrl>().behaviorRecord(*bindSource);
        getModel().setBindPhone(phoneNum);
    });
}

void RoleCtrl::getFundJoinsStatus() {
    request(M_Role::getFundJoinsStatus, [this](const RequestResult<role::FundJoinStatus>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // Without a value in the answer the model keeps the status it had.
        if (result.data->has_data()) getModel().setFundJoinStatus(result.data->data());
    });
}

// Only reports to the server: success changes nothing here, and a refusal shows its tip.
void RoleCtrl::loadOver() {
    request(M_Role::loadOver, [](const RequestResult<NoBody>& result) {
        if (!result.ok()) showErrorTip(result.errorCode);
    });
}

void RoleCtrl::getChangeBagAward() {
    request(M_Role::getChangeBagAward, global().VERSION_CODE, [this](const RequestResult<NoBody>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // Claimed: the reward window, which cannot be closed otherwise, must not come back in this login.
        getModel().setChangeBagStatus(false);
        // The answer has no body, so the award shown comes from the client's own global settings.
        viewMgr().showAwards({.awards = {global().REPLACE_PACKAGE_AWARD}});
        viewMgr().close(REPLACE_AWARD_VIEW);
    });
}

void RoleCtrl::useGoldEnergy() {
    request(M_Role::useGoldEnergy, [this](const RequestResult<NoBody>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // The server only confirms, so the model works out the effect itself, and not before the
        // confirmation.
        getModel().useGoldEnergy();
    });
}

void RoleCtrl::getReturnAward(std::vector<GoodsAward> awards) {
    // The awards move into the callback because the answer does not list them: what is shown is
    // what the caller passed in, and it must live until the answer comes.
    request(M_Role::getReturnAward, [awards = std::move(awards)](const RequestResult<NoBody>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        viewMgr().close(BACK_GIFT);
        std::vector<AwardItem> items;
        // isGun decides which id is read, and that optional is dereferenced unchecked. An award
        // that is a cannon must therefore have its gunId set, and any other its goodsId.
        for (const GoodsAward& award : awards) {
            auto item =
                award.isGun() ? cannonAward(*award.gunId, award.name) : goodsAward(*award.goodsId, award.amount);
            if (item) items.push_back(*std::move(item));
        }
        viewMgr().showAwards({.awards = std::move(items)});
    });
}

// The same two events must be named here and in unfreezeEvents: one added only here would stay
// frozen after a refused code.
void RoleCtrl::freezeEvents() {
    session().freezeEvent(M_Role::onGoldUpdate);
    session().freezeEvent(M_Role::onTreasureUpdate);
}

void RoleCtrl::unfreezeEvents() {
    session().unfreezeEvent(M_Role::onGoldUpdate);
    session().unfreezeEvent(M_Role::onTreasureUpdate);
}

void RoleCtrl::onChargeNumUpdate(int64_t chargeNum) {
    RoleModel& model = getModel();
    // The difference has to be taken before the new total is stored. From 100 to 130 it is 30;
    // read after setChargeNum it would be 0, and the recharge award check would see no charge.
    const int64_t delta = chargeNum - model.getChargeNum();
    model.setChargeNum(chargeNum);
    // Runs after the new total is in the model, so the check can work with the current figure.
    model.checkSuperVip();
    ctrls().get<SevenDayCtrl>().getModel().checkRechargeAward(delta);
    // Coupons and the crazy box are fetched anew on each charge push instead of being worked out
    // from the difference.
    ctrls().get<ActivityCtrl>().getCouponInfo();
    ctrls().get<CrazyBoxCtrl>().getInfo();
}

void RoleCtrl::onActivityGunEnd(int gunId) {
    // The cannon is removed and the basic one equipped before the catalogue is consulted, so a
    // cannon without a row there still ends properly and only the popup is skipped.
    getModel().removeEndGun(gunId);
    ctrls().get<ShopCtrl>().getModel().equipGun(RoleModel::BASIC_GUN);
    // The popup is about a cannon of the catalogue; any other ends without one.
    if (!_C<ShopGun>().find(gunId)) return logWarning("cannon {} has no row in the cannon catalogue", gunId);
    viewMgr().show(GUN_TIME_OUT, {.gunId = gunId});
}

}  // namespace ondavel
