#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "app/models/login/auth_info.h"
#include "app/models/login/customer_data.h"
#include "app/models/login/down_type.h"
#include "app/models/login/func_status.h"
#include "app/models/login/login_type.h"
#include "app/models/login/notice_info.h"
#include "app/models/login/sdk_login_params.h"
#include "app/models/login/zembo_user_data.h"

namespace ondavel {

// The login road's records from the `data` of web replies and from the channel's login result. Each gives none when
// the value is not a JSON object (or lacks what the record cannot do without), and skips a malformed list entry with
// one log line. Numbers may come as numeric strings; a text field may come as a number.
std::optional<AuthInfo> readAuthInfo(const nlohmann::json& data);
std::optional<FuncStatus> readFuncStatus(const nlohmann::json& data);
std::optional<NoticeInfo> readNoticeInfo(const nlohmann::json& data);
std::optional<CustomerData> readCustomerData(const nlohmann::json& data);
// None without a `flag`.
std::optional<DownType> readDownType(const nlohmann::json& data);
std::optional<LoginType> readLoginType(const nlohmann::json& data);
std::optional<ZemboUserData> readZemboUserData(const nlohmann::json& data);
// The fields of a channel login result (without its channel and app id).
std::optional<SdkLoginParams> readChannelLogin(const nlohmann::json& result);

}  // namespace ondavel
