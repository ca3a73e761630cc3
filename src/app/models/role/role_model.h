#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/model_base.h"
#include "app/models/role/red_point_info.h"
#include "app/models/role/role_info.h"
#include "app/models/role/role_setting.h"
#include "app/models/role/role_state.h"

namespace ondavel {

// The logged-in player for the life of one login: the wallet, the cannons, the counters, the settings the server keeps
// for the role, the per-login flags and the statuses the login asked for. Every feature reads the player here and
// listens to its events. Balances change only when the server says so: by the role's balance pushes, or by the
// fishing room's own messages.
class RoleModel : public ModelBase {
public:
    static constexpr ModelEvent<> EVENT_GET_ROLE_INFO{"EVENT_GET_ROLE_INFO"};
    // Listeners read getGold.
    static constexpr ModelEvent<> EVENT_UPDATE_GOLD{"EVENT_UPDATE_GOLD"};
    static constexpr ModelEvent<> EVENT_UPDATE_TREASURE{"EVENT_UPDATE_TREASURE"};
    static constexpr ModelEvent<> EVENT_BIND_PHONE_SUCCESS{"EVENT_BIND_PHONE_SUCCESS"};
    static constexpr ModelEvent<> EVENT_USE_GIFT_CODE_SUCCESS{"EVENT_USE_GIFT_CODE_SUCCESS"};
    static constexpr ModelEvent<> EVENT_SEND_VERIFY_CODE_SUCCESS{"EVENT_SEND_VERIFY_CODE_SUCCESS"};
    // The cards claimed.
    static constexpr ModelEvent<int64_t> EVENT_USE_GOLD_ENERGY{"EVENT_USE_GOLD_ENERGY"};
    // `isEnergy` changed.
    static constexpr ModelEvent<> EVENT_GET_GOLD_GUN{"EVENT_GET_GOLD_GUN"};
    static constexpr ModelEvent<RedPointInfo> EVENT_PUSH_RED_POINT{"EVENT_PUSH_RED_POINT"};
    static constexpr ModelEvent<> EVENT_ADD_SUPER_VIP_ICON{"EVENT_ADD_SUPER_VIP_ICON"};
    static constexpr ModelEvent<> EVENT_GET_ACTIVITY_GUN{"EVENT_GET_ACTIVITY_GUN"};
    // The cannon that ended.
    static constexpr ModelEvent<int> EVENT_ACTIVITY_GUN_END{"EVENT_ACTIVITY_GUN_END"};

    // Everyone's first cannon, and the golden cannon, whose end also ends the energy mode.
    static constexpr int BASIC_GUN = 1;
    static constexpr int GOLD_GUN = 7;
    // The cumulative recharge from which the super-VIP icon shows.
    static constexpr int64_t SUPER_VIP_CHARGE = 10000;

    int32_t getRoleId() const { return _roleId; }
    // Set at login, before the role's information is asked for.
    void setRoleId(int32_t roleId);

    // The live record. Until the server's reply arrives it holds nothing of the role.
    RoleInfo& getRoleInfo() { return _roleInfo; }
    bool hasRoleInfo() const { return _hasRoleInfo; }
    // Replaces the record and tells EVENT_GET_ROLE_INFO.
    void setRoleInfo(RoleInfo info);

    int64_t getGold() const { return _roleInfo.gold; }
    void setGold(int64_t gold);
    int64_t getTreasure() const { return _roleInfo.treasure; }
    void setTreasure(int64_t treasure);
    // A card drop of the fishing room.
    void addTreasure(int64_t cards) { setTreasure(_roleInfo.treasure + cards); }

    int getGun() const { return _roleInfo.gun; }
    void setGun(int gun) { _roleInfo.gun = gun; }
    int getGunLevel() const { return _roleInfo.gunLevel; }
    void setGunLevel(int level) { _roleInfo.gunLevel = level; }
    const std::vector<int>& getGuns() const { return _roleInfo.guns; }
    // Owns `gun` from now on; no event.
    void addGun(int gun);
    const std::vector<EndGun>& getEndGuns() const { return _roleInfo.endGuns; }
    // A timed cannon, or a new end for one already held; tells EVENT_GET_ACTIVITY_GUN either way.
    void addEndGun(EndGun gun);
    // The cannon is no longer owned, timed or not; tells EVENT_ACTIVITY_GUN_END.
    void removeEndGun(int gunId);

    int64_t getChargeNum() const { return _roleInfo.chargeNum; }
    void setChargeNum(int64_t chargeNum) { _roleInfo.chargeNum = chargeNum; }
    // The cannon multiplier that the next recharge threshold unlocks, or 0 when every one is passed.
    int getNextLevel() const;
    bool isShowSuperVip() const { return _roleInfo.chargeNum >= SUPER_VIP_CHARGE; }
    // Tells EVENT_ADD_SUPER_VIP_ICON while the recharge is at the super-VIP level.
    void checkSuperVip();

    // The golden cannon's energy mode is on.
    void getGoldGun();
    // Tells EVENT_USE_GOLD_ENERGY with the gathered cards, then counts none.
    void useGoldEnergy();

    const std::string& getBindPhone() const { return _roleInfo.mobileNum; }
    // False before the role's information arrives.
    bool isBindPhone() const { return _hasRoleInfo && !_roleInfo.mobileNum.empty(); }
    // A binding succeeded: stores the number, tells EVENT_BIND_PHONE_SUCCESS, releases the balance pushes (so a
    // reward that came meanwhile shows after the binding's own popup), then refreshes the binding red point.
    void setBindPhone(const std::string& phone);

    // The nickname and avatar the player chose; no event.
    void changeRoleInfo(const std::string& nickname, int avatar);
    // Hooks that tell the settings window.
    void useMiscCode() { dispatchEvent(EVENT_USE_GIFT_CODE_SUCCESS); }
    void sendVerifyCode() { dispatchEvent(EVENT_SEND_VERIFY_CODE_SUCCESS); }
    // Tells the HUD to light or clear an icon's red point.
    void pushRedPoint(const RedPointInfo& info) { dispatchEvent(EVENT_PUSH_RED_POINT, info); }

    // Whether the player has joined a treasure hunt; none until the server answers.
    std::optional<bool> getFundJoinStatus() const { return _fundJoinStatus; }
    // Tells the guide, too.
    void setFundJoinStatus(bool joined);

    // The settings the server keeps; an empty object until they arrive.
    RoleSetting& getSetting() { return _setting ? *_setting : _emptySetting; }
    // Only fetched settings are ever saved back, so a failed fetch cannot wipe the server's copy.
    bool hasSetting() const { return _setting.has_value(); }
    void setSetting(RoleSetting setting) { _setting = std::move(setting); }

    RoleState& getState() { return _state; }

    // The reward for playing the new package waits to be claimed.
    bool isChangeBag() const { return _changeBag; }
    void setChangeBagStatus(bool pending) { _changeBag = pending; }
    // The returning-player gift to offer: a row of its table, 0 for none; none when the server did not say.
    std::optional<int> getReturnStatus() const { return _returnStatus; }
    void setReturnStatus(std::optional<int> status) { _returnStatus = status; }

    // Runs the next step of the windows that greet the player once per login; the fishing scene calls it each time
    // it is built.
    void firstEnter();

private:
    int32_t _roleId = 0;
    RoleInfo _roleInfo;
    bool _hasRoleInfo = false;
    std::optional<RoleSetting> _setting;
    RoleSetting _emptySetting;
    RoleState _state;
    std::optional<bool> _fundJoinStatus;
    bool _changeBag = false;
    std::optional<int> _returnStatus;
};

}  // namespace ondavel
