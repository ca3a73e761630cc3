#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ctrls/ctrl_base.h"
#include "app/models/login/login_const.h"
#include "app/models/role/role_model.h"
#include "config/goods_award.h"

namespace ondavel {

// Sends the role's requests, keeps the role model current from the server's seven role pushes, and holds the
// balance pushes while a wheel or slot animation or a phone binding runs. Every failed request shows the error's
// tip and changes nothing else.
class RoleCtrl : public Ctrl<RoleModel> {
public:
    static constexpr std::string_view KEY = "role";

    // Listens to the role's pushes on the current session.
    RoleCtrl();

    // The first requests of a login, in the order the game flow sends them; the role information last, and without
    // the request overlay.
    void getSetting();
    void getReturnStatus();
    void getChangeBagStatus();
    void getRoleInfo(int32_t roleId);

    // Sends the whole settings object back; settings that never arrived are not sent, so the server's copy stays.
    void saveSetting();
    // The player joined a treasure hunt: remembered in the settings, saved once.
    void setGuideState();
    void changeRoleInfo(const std::string& nickname, int avatar);
    // Redeems a gift code and shows what it gave; the cannons are owned at once, the gold arrives by push.
    void useMiscCode(const std::string& code);
    // Has the host send a verification code to `phoneNum`: on the phones only; elsewhere the not-open tip.
    void sendActiveCode(const std::string& phoneNum);
    // Binds `phoneNum` with the code sent to it. On Android the server checks the code while the balance pushes are
    // held (a binding reward then shows after the binding's own popup), and releases them however it answers; on
    // iOS the host checks it; elsewhere the not-open tip. `bindSource` names the funnel step to report on success.
    void checkActiveCode(const std::string& verifyCode, const std::string& phoneNum,
                         std::optional<LoginConst::FunnelFlag> bindSource = std::nullopt);
    void getFundJoinsStatus();
    // The fishing screen has loaded.
    void loadOver();
    // Claims the new package's reward and shows it.
    void getChangeBagAward();
    // Claims the golden cannon's cards.
    void useGoldEnergy();
    // Claims the returning-player gift of `awards` (its table row) and shows it; the wallet and the cannons change by
    // the server's pushes alone.
    void getReturnAward(std::vector<GoodsAward> awards);

    // Holds the gold and then the card pushes in the session. Not counted: holding again changes nothing.
    void freezeEvents();
    // Replays the held gold pushes, then the card pushes, in arrival order, and ends the hold for every holder.
    void unfreezeEvents();

private:
    void onChargeNumUpdate(int64_t chargeNum);
    void onActivityGunEnd(int gunId);
};

}  // namespace ondavel
