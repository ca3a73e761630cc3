#include "app/models/login/login_records_json.h"

#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "lib/http/json_integer.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;

const Json* member(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A text field; a number is taken as its decimal text.
std::string text(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    if (auto number = jsonInteger(*value)) return std::to_string(*number);
    return {};
}

std::optional<int64_t> integer(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value ? jsonInteger(*value) : std::nullopt;
}

std::optional<int32_t> integer32(const Json& object, std::string_view key) {
    auto value = integer(object, key);
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

// Only the boolean true is true.
bool flag(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value && value->is_boolean() && value->get<bool>();
}

std::optional<ServerInfo> readServer(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto sid = integer32(entry, "sid");
    auto port = integer(entry, "port");
    std::string addr = text(entry, "addr");
    if (!sid || !port || *port <= 0 || *port > std::numeric_limits<uint16_t>::max() || addr.empty())
        return std::nullopt;
    return ServerInfo{.sid = *sid,
                      .name = text(entry, "name"),
                      .addr = std::move(addr),
                      .port = static_cast<uint16_t>(*port),
                      .allowStatus = flag(entry, "allowStatus"),
                      .openTime = integer(entry, "openTime")};
}

}  // namespace

std::optional<AuthInfo> readAuthInfo(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    AuthInfo info{
        .accountName = text(data, "accountName"), .time = integer(data, "time"), .token = text(data, "token")};
    if (const Json* list = member(data, "serverList"); list && !list->is_null()) {
        auto& servers = info.serverList.emplace();
        if (list->is_array()) {
            for (const Json& entry : *list) {
                if (auto server = readServer(entry))
                    servers.push_back(std::move(*server));
                else
                    logWarning("skipped a server of the login reply without a usable sid, addr or port");
            }
        } else {
            logWarning("the login reply's serverList is not a list");
        }
    }
    return info;
}

std::optional<FuncStatus> readFuncStatus(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    FuncStatus status;
    for (const auto& [key, value] : data.items()) status.set(key, value.is_boolean() && value.get<bool>());
    return status;
}

std::optional<NoticeInfo> readNoticeInfo(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    NoticeInfo info{.version = integer(data, "version")};
    if (const Json* list = member(data, "announce"); list && list->is_array()) {
        for (const Json& entry : *list) {
            if (!entry.is_object()) {
                logWarning("skipped a notice that is not a record");
                continue;
            }
            info.announce.push_back({.title = text(entry, "title"),
                                     .content = text(entry, "content"),
                                     .announceTime = text(entry, "announceTime"),
                                     .type = integer32(entry, "type").value_or(0)});
        }
    }
    return info;
}

std::optional<CustomerData> readCustomerData(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    return CustomerData{.content = text(data, "content"), .qq = text(data, "qq")};
}

std::optional<DownType> readDownType(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    auto flagValue = integer32(data, "flag");
    if (!flagValue) return std::nullopt;
    return DownType{.flag = *flagValue, .downloadUrl = text(data, "downloadUrl")};
}

std::optional<LoginType> readLoginType(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    return LoginType{.isQQWeixinLogin = flag(data, "isQQWeixinLogin")};
}

std::optional<ZemboUserData> readZemboUserData(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    ZemboUserData record{.openId = text(data, "openId")};
    if (const Json* id = member(data, "zemboUserId")) {
        // Absent, null or false: no account-system id; true: bound without one to name.
        record.bound = !id->is_null() && !(id->is_boolean() && !id->get<bool>());
        if (!id->is_boolean()) record.zemboUserId = text(data, "zemboUserId");
    }
    return record;
}

std::optional<SdkLoginParams> readChannelLogin(const Json& result) {
    if (!result.is_object()) return std::nullopt;
    return SdkLoginParams{.sdkUserID = text(result, "sdkUserID"),
                          .sdkUsername = text(result, "sdkUsername"),
                          .token = text(result, "token"),
                          .userID = text(result, "userID"),
                          .username = text(result, "username"),
                          .extension = text(result, "extension")};
}

}  // namespace ondavel
