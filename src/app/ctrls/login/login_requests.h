#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/models/login/login_const.h"
#include "app/models/login/sdk_login_params.h"
#include "engine/core/lifetime.h"
#include "lib/http/form_fields.h"

namespace ondavel {

class LoginModel;
class WebApi;

// The login's web requests beside the login itself: the side data that the login model keeps (switches, notices,
// customer service, new package, login type), the push token, the account-system id of a channel user, and the
// posts that nobody waits for (the last server, the funnel of channel builds). Everything it starts belongs to
// `owner`, the login controller.
class LoginRequests {
public:
    LoginRequests(const Lifetime& owner, WebApi& api, LoginModel& model);

    void getSwitchStatus();
    void getNoticeInfo();
    void getCustomerCenter();
    void getDownUrl();
    void saveDeviceToken(int32_t roleId);
    void getLoginType();
    // Looks up the account-system id of the channel user of `params`, stores it, then goes on with `next`.
    void getZemboUserId(const SdkLoginParams& params, std::function<void(const SdkLoginParams&)> next);

    // Reports `flag` on channel builds only; `account` and `sid` go with it once there are some.
    void behaviorRecord(LoginConst::FunnelFlag flag, const std::optional<std::string>& account,
                        std::optional<int32_t> sid);
    void setLastServer(const std::string& account, int32_t sid);

private:
    // The version and, on channel builds, the app's id and the device's.
    FormFields versionFields() const;
    void post(const std::string& url, const FormFields& form);

    const Lifetime& _owner;
    WebApi& _api;
    LoginModel& _model;
};

}  // namespace ondavel
