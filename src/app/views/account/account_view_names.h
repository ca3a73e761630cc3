#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/models/login/sdk_login_params.h"
#include "app/views/view_name.h"

namespace ondavel {

struct SdkDelViewParams {
    // The saved account the box asks about.
    std::string account;
    // Run once the player has confirmed, after the box has closed.
    std::function<void()> callback;
};

struct SdkRegViewParams {
    // The account name the register screen starts with.
    std::string defaultAccount;
};

struct LoginBindAccountParams {
    // The channel user's open id at the account system.
    std::string openId;
    // The channel login that the new account is bound to.
    SdkLoginParams sdkParams;
    // The account box starts with it when given.
    std::optional<std::string> phoneNum;
};

// The account system's screens: its login with the saved accounts, the box that confirms deleting one, the
// register screen (by name or by phone), the password reset and the popup that binds a channel user to an account.
inline constexpr ViewName<> SDK_LOGIN_VIEW{"SDK_LOGIN_VIEW"};
inline constexpr ViewName<SdkDelViewParams> SDK_DEL_VIEW{"SDK_DEL_VIEW"};
inline constexpr ViewName<SdkRegViewParams> SDK_REG_VIEW{"SDK_REG_VIEW"};
inline constexpr ViewName<> SDK_SEARCH_PWD_VIEW{"SDK_SEARCH_PWD_VIEW"};
inline constexpr ViewName<LoginBindAccountParams> LOGIN_BIND_ACCOUNT{"LOGIN_BIND_ACCOUNT"};

}  // namespace ondavel
