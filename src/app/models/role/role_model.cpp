/*
 * Updates the live role record and tells listeners and other controllers about it. Most events
 * carry no data, so the record is changed before the dispatch and listeners read the new value
 * from the model. Where a method departs from that order, the order is part of its behaviour.
 */
#include "app/models/role/role_model.h"

#include <algorithm>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/guide_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/models/role/first_enter_chain.h"
#include "config/power_unlock_config.h"

namespace ondavel {

void RoleModel::setRoleId(int32_t roleId) {
    if (global().USE_SDK) ctrls().get<LoginCtrl>().saveDeviceToken(roleId);
    _roleId = roleId;
}

// The role id must be set before this, because the SDK submission takes it from `_roleId` and not
// from `info`. In SDK builds each call submits again, after the listeners have run.
void RoleModel::setRoleInfo(RoleInfo info) {
    _roleInfo = std::move(info);
    _hasRoleInfo = true;
    dispatchEvent(EVENT_GET_ROLE_INFO);
    if (!global().USE_SDK) return;
    const LoginModel& login = ctrls().get<LoginCtrl>().getModel();
    ctrls().get<SdkCtrl>().submitExtraData({
        .dataType = ExtraData::ENTER_GAME,
        .roleID = _roleId,
        .roleName = _roleInfo.nickname,
        .roleLevel = 1,
        .serverID = login.getServerId().value_or(0),
        .serverName = login.getServerName(),
        .moneyNum = 0,
        .vipLv = 1,
        .unionName = "",
    });
}

void RoleModel::setGold(int64_t gold) {
    _roleInfo.gold = gold;
    dispatchEvent(EVENT_UPDATE_GOLD);
}

void RoleModel::setTreasure(int64_t treasure) {
    // The guide is called before the new balance is stored: with 20 cards held and 5 added, it
    // receives 25 while `getTreasure` still answers 20.
    ctrls().get<GuideCtrl>().triggerTreasure(treasure);
    _roleInfo.treasure = treasure;
    dispatchEvent(EVENT_UPDATE_TREASURE);
}

void RoleModel::addGun(int gun) {
    auto& guns = _roleInfo.guns;
    if (std::find(guns.begin(), guns.end(), gun) == guns.end()) guns.push_back(gun);
}

// A cannon already timed only gets its new end. A new one goes into `guns` as well, where `addGun`
// prevents a repeat if it was owned before.
void RoleModel::addEndGun(EndGun gun) {
    auto& endGuns = _roleInfo.endGuns;
    auto held = std::find_if(endGuns.begin(), endGuns.end(), [&](const EndGun& g) { return g.gunId == gun.gunId; });
    if (held != endGuns.end()) {
        held->endSec = gun.endSec;
    } else {
        endGuns.push_back(gun);
        addGun(gun.gunId);
    }
    dispatchEvent(EVENT_GET_ACTIVITY_GUN);
}

// The energy mode ends only if the golden cannon was in the timed list. EVENT_GET_GOLD_GUN then
// goes out while `guns` still holds the cannon; by EVENT_ACTIVITY_GUN_END it is in neither list.
// That last event is sent even for a cannon that was not held.
void RoleModel::removeEndGun(int gunId) {
    auto& endGuns = _roleInfo.endGuns;
    auto held = std::find_if(endGuns.begin(), endGuns.end(), [&](const EndGun& g) { return g.gunId == gunId; });
    if (held != endGuns.end()) {
        endGuns.erase(held);
        if (gunId == GOLD_GUN) {
            _roleInfo.isEnergy = false;
            dispatchEvent(EVENT_GET_GOLD_GUN);
        }
    }
    std::erase(_roleInfo.guns, gunId);
    dispatchEvent(EVENT_ACTIVITY_GUN_END, gunId);
}

// Takes the first match in table order, so the rows must rise by recharge for it to be the nearest
// threshold. A threshold that is exactly met counts as passed: with rows at 100 and 500, a
// recharge of 100 gives the power of the 500 row.
int RoleModel::getNextLevel() const {
    for (const PowerUnlockConfig& row : _C<PowerUnlockConfig>())
        if (row.recharge > _roleInfo.chargeNum) return row.power;
    return 0;
}

// The level is inclusive, so 10000 sends the event and 9999 does not. Nothing remembers an earlier
// call, so each one at that level sends it again.
void RoleModel::checkSuperVip() {
    if (isShowSuperVip()) dispatchEvent(EVENT_ADD_SUPER_VIP_ICON);
}

void RoleModel::getGoldGun() {
    _roleInfo.isEnergy = true;
    dispatchEvent(EVENT_GET_GOLD_GUN);
}

// The payload refers to the live counter, so it is cleared only after every listener has read it.
void RoleModel::useGoldEnergy() {
    dispatchEvent(EVENT_USE_GOLD_ENERGY, _roleInfo.goldGunTreauser);
    _roleInfo.goldGunTreauser = 0;
}

void RoleModel::setBindPhone(const std::string& phone) {
    _roleInfo.mobileNum = phone;
    dispatchEvent(EVENT_BIND_PHONE_SUCCESS);
    ctrls().get<RoleCtrl>().unfreezeEvents();
    ctrls().get<GuideCtrl>().triggerBindPhone();
    ctrls().get<ActivityCtrl>().getModel().checkBindRedPoint();
}

void RoleModel::setFundJoinStatus(bool joined) {
    // From here on the status holds a value even when `joined` is false, which sets a "no" apart
    // from no answer yet. It is stored before the guide runs.
    _fundJoinStatus = joined;
    ctrls().get<GuideCtrl>().triggerLogin();
}

void RoleModel::firstEnter() {
    // The chain can be a temporary because its progress is kept in `_state`.
    FirstEnterChain(*this).advance();
}

void RoleModel::changeRoleInfo(const std::string& nickname, int avatar) {
    _roleInfo.nickname = nickname;
    _roleInfo.avatar = avatar;
}

}  // namespace ondavel
