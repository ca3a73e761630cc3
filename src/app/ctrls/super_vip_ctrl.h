#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/ctrls/http_ctrl.h"
#include "app/models/super_vip/super_vip_model.h"

namespace ondavel {

// The super VIP service on the shop's web API. It names the player by the server and role of the login as they
// stand when it is made, the first time the service card opens.
class SuperVipCtrl : public Ctrl<SuperVipModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "super_vip";

    SuperVipCtrl();

    // The service contact and the member's saved contact, into the model.
    virtual void getVipInfo();
    // Saves the member's contact as typed; on success the model keeps it and the player hears so. A refusal changes
    // nothing.
    void saveVipAddress(const VipAddressInfo& info);

private:
    FormFields playerFields() const;

    std::optional<int32_t> _serverId;
    int32_t _roleId = 0;
};

}  // namespace ondavel
