#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/ctrls/http_ctrl.h"
#include "app/models/fund/fund_model.h"

namespace ondavel {

// The treasure hunt's services on the shop's web API. It names the player by the server and role of the login as
// they stand when it is made, so it is first read once the game flow has set the role.
class FundCtrl : public Ctrl<FundModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "fund";

    FundCtrl();

    // The delivery contact the server keeps for the player: after login, and at each new contact form. A player
    // who never saved one has none, and the saved contact stays as it was.
    void getAddressInfo();

private:
    // The player's server and role, as the web API names them.
    FormFields playerFields() const;

    std::optional<int32_t> _serverId;
    int32_t _roleId = 0;
};

}  // namespace ondavel
