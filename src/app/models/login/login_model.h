#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/login/auth_info.h"
#include "app/models/login/customer_data.h"
#include "app/models/login/down_type.h"
#include "app/models/login/func_status.h"
#include "app/models/login/login_type.h"
#include "app/models/login/notice_info.h"
#include "app/models/login/zembo_user_data.h"
#include "app/models/model_base.h"

namespace ondavel {

// What the login road learns and the rest of the client reads after login: the web login's reply with its servers,
// the entered server, the offset of the server's clock, the feature switches, the notices, the customer-service data,
// the new-package state, the login type, the account-system binding and three per-login flags. The login controller
// writes it; everyone else reads it through that controller's getModel.
class LoginModel : public ModelBase {
public:
    static constexpr ModelEvent<> EVENT_AUTH{"EVENT_AUTH"};
    static constexpr ModelEvent<LoginType> EVENT_LOGIN_TYPE{"EVENT_LOGIN_TYPE"};
    static constexpr ModelEvent<> EVENT_NOTICE_INFO{"EVENT_NOTICE_INFO"};
    static constexpr ModelEvent<> EVENT_BIND_ZEMBO_SUC{"EVENT_BIND_ZEMBO_SUC"};
    static constexpr ModelEvent<> EVENT_GET_SWITCH_SUC{"EVENT_GET_SWITCH_SUC"};

    // Takes the server's clock `time` (seconds since the epoch) and measures the offset against the device's.
    void setServerTime(int64_t time);
    int64_t getServerTime() const { return _serverTime; }
    // Device clock minus server clock, in seconds: positive when the device runs ahead. None before the first
    // server-time reply. The server's present time is the device's minus this.
    std::optional<double> getDiffTimeToServer() const { return _diffTime; }

    void setAuthInfo(AuthInfo info);
    const std::optional<AuthInfo>& getAuthInfo() const { return _authInfo; }
    // Only after a web login.
    std::string getAccountName() const;
    // The name of the entered server; empty before one is entered.
    std::string getServerName() const;
    void setServerId(int32_t sid) { _serverId = sid; }
    std::optional<int32_t> getServerId() const { return _serverId; }

    void setNoticeInfo(NoticeInfo info);
    const std::optional<NoticeInfo>& getNoticeInfo() const { return _noticeInfo; }
    // True when a stored notice is a maintenance notice.
    bool checkMaintainNotice() const;

    void setCustomerData(CustomerData data) { _customerData = std::move(data); }
    const std::optional<CustomerData>& getCustomerData() const { return _customerData; }

    // Replaces the switches (a reader that kept the earlier ones keeps them); none came: no switch is on.
    void setFuncStatus(std::optional<FuncStatus> status);
    const FuncStatus& getFuncStatus() const { return _funcStatus; }
    bool isAppStore() const { return _funcStatus.isOn(FuncStatus::APPSTORE); }

    // The role was created during this login.
    void setNewRole(bool value) { _newRole = value; }
    bool isNewRole() const { return _newRole; }
    // A guide runs during this login.
    void setGuideState(bool value) { _guide = value; }
    bool isGuide() const { return _guide; }

    void setLoginType(LoginType type);
    const std::optional<LoginType>& getLoginType() const { return _loginType; }

    void setZemboUserData(ZemboUserData data) { _zemboUserData = std::move(data); }
    const std::optional<ZemboUserData>& getZemboUserData() const { return _zemboUserData; }
    // Always true on builds without the channel SDK; otherwise whether the stored record is bound.
    bool isBindZemboUser() const;
    // Marks a stored record bound, and tells the listeners whether or not there was one.
    void bindZemboUserSuc();

    void setDownType(DownType type) { _downType = std::move(type); }
    const std::optional<DownType>& getDownType() const { return _downType; }
    // A new package is on offer (the Replace icon shows).
    bool isOpenDownload() const;
    // The feature icons open the new-package prompt instead of their window.
    bool isAlertDownload() const;
    // The new-package prompt was shown during this login.
    void setShowDownload(bool value) { _showDownload = value; }
    bool isShowDownload() const { return _showDownload; }

private:
    std::optional<AuthInfo> _authInfo;
    std::optional<int32_t> _serverId;
    int64_t _serverTime = 0;
    std::optional<double> _diffTime;
    FuncStatus _funcStatus;
    std::optional<NoticeInfo> _noticeInfo;
    std::optional<CustomerData> _customerData;
    bool _newRole = false;
    bool _guide = false;
    std::optional<LoginType> _loginType;
    std::optional<ZemboUserData> _zemboUserData;
    std::optional<DownType> _downType;
    bool _showDownload = false;
};

}  // namespace ondavel
