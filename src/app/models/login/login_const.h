#pragma once

#include <cstdint>
#include <string_view>

namespace ondavel::LoginConst {

// The codes of the web API's replies, and of the login and registration replies.
namespace ErrorCode {
inline constexpr int64_t EC_SUCCESS = 0;
inline constexpr int64_t EC_PARAM_INVILD = 1;
inline constexpr int64_t EC_NOT_SUPPORT_API_METHOD = 5;
inline constexpr int64_t EC_HTTP_METHOD_ERROR = 13;
inline constexpr int64_t EC_USER_IS_EXIST = 101;
inline constexpr int64_t EC_USER_IS_NOT_EXIST = 102;
inline constexpr int64_t EC_PWD_ERROR = 103;
inline constexpr int64_t EC_ACCOUNT_FORMAT_ERROR = 104;
inline constexpr int64_t EC_PWD_FORMAT_ERROR = 105;
// No such account: an account login registers it on the spot.
inline constexpr int64_t EC_USER_NOT_EXIST = 1003;
inline constexpr int64_t EC_PWD_IS_ERROR = 1004;
}  // namespace ErrorCode

// The codes of the account system's replies.
namespace SpecialErrorCode {
inline constexpr int64_t SUCCESS = 0;
inline constexpr int64_t PARAM_INVILD = 1;
inline constexpr int64_t SIGN_ERROR = 2;
inline constexpr int64_t METHOD_NOT_EXIST = 3;
inline constexpr int64_t SYSTEM_ERROR = 4;
inline constexpr int64_t ACCOUNT_NOT_EXIST = 5;
inline constexpr int64_t NOT_BIND_MOBILE = 6;
inline constexpr int64_t HTTP_METHOD_ERROR = 7;
inline constexpr int64_t SESSION_TIMEOUT = 8;
}  // namespace SpecialErrorCode

// A step of the login funnel that channel builds report (LoginCtrl::behaviorRecord).
struct FunnelFlag {
    std::string_view value;
};
namespace Funnel {
inline constexpr FunnelFlag ENTER_LOGIN{"enterLogin"};
inline constexpr FunnelFlag ENTER_ZEMBO_LOGIN{"enterZemboLogin"};
inline constexpr FunnelFlag ENTER_ZEMBO_REGISTER{"enterZemboRegister"};
inline constexpr FunnelFlag ENTER_REGISTER{"enterRegister"};
inline constexpr FunnelFlag CHECK_UPDATE{"checkUpdate"};
inline constexpr FunnelFlag ENTER_LOADING{"enterLoading"};
inline constexpr FunnelFlag LOADING_COMPLETE{"loadingComplete"};
inline constexpr FunnelFlag NORMAL_BIND{"normalBind"};
inline constexpr FunnelFlag GUIDE_BIND{"guideBind"};
inline constexpr FunnelFlag ACTIVITY_BIND{"activityBind"};
inline constexpr FunnelFlag WISHWELL_BIND{"wishwellBind"};
}  // namespace Funnel

}  // namespace ondavel::LoginConst
