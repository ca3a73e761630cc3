#pragma once

#include <optional>
#include <string>

#include "app/models/login/sdk_login_params.h"

namespace ondavel {

// How the channel user stands with the account system.
struct ZemboUserData {
    // True once the channel user is bound to an account-system id, or when it needs none.
    bool bound = false;
    // That id, when the reply named one.
    std::string zemboUserId;
    // The channel user's open id and login, kept for a later binding; only from the id lookup.
    std::string openId;
    std::optional<SdkLoginParams> sdkParams;
};

}  // namespace ondavel
