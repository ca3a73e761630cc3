// The login controller's web calls: account and WeChat-code login, registration and what the login reports.
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/secrets.h"
#include "devserver/server_state.h"
#include "devserver/web_features.h"
#include "devserver/web_methods.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;

// Both entries lead to this one game server, so that the client offers its server list.
struct ServerEntry {
    int sid;
    const char* name;
};
constexpr ServerEntry servers[] = {{1, "碧海一区"}, {2, "珊瑚二区"}};

// A WeChat user is known by the code its host hands over, as an account of its own.
constexpr std::string_view wechatAccountPrefix = "wx_";
// A channel's user is known by the user id its SDK reports, as an account of its own.
constexpr std::string_view channelAccountPrefix = "ch_";
constexpr std::size_t unusedPasswordBytes = 16;
// A server in maintenance opens again this long after the login that is told so.
constexpr int64_t maintenanceSeconds = 3600;

Json serverList(ServerState& state) {
    const bool maintenance = state.faults().maintenance();
    Json list = Json::array();
    for (const ServerEntry& server : servers)
        list.push_back({{"sid", server.sid},
                        {"name", server.name},
                        {"addr", "127.0.0.1"},
                        {"port", state.gamePort()},
                        {"allowStatus", !maintenance},
                        {"openTime", maintenance ? state.now() + maintenanceSeconds : 0}});
    return list;
}

// The reply to a successful login, with the token for the game server.
WebReply authInfo(ServerState& state, const std::string& account) {
    const int64_t time = state.now();
    std::string token = state.accounts().issueToken(account, time);
    return WebReply::ok(
        {{"accountName", account}, {"serverList", serverList(state)}, {"time", time}, {"token", std::move(token)}});
}

WebReply wechatLogin(ServerState& state, const WebForm& form) {
    const std::string& code = form.text("code");
    if (code.empty()) return WebReply::refuse(WebCode::invalidArgument);
    std::string account = std::string(wechatAccountPrefix) + code;
    // It signs in by its code alone, so its password is one nobody knows.
    if (state.accounts().add(account, randomHex(unusedPasswordBytes)))
        logInfo("registered the WeChat account {}", account);
    logInfo("web login of {}", account);
    return authInfo(state, account);
}

// The channel's SDK has vouched for its user already: there is no channel here to ask again.
WebReply channelLogin(ServerState& state, const WebForm& form) {
    const std::string& user = form.text(form.text("userID").empty() ? "sdkUserID" : "userID");
    if (user.empty() || form.text("token").empty()) return WebReply::refuse(WebCode::invalidArgument);
    std::string account = std::string(channelAccountPrefix) + user;
    if (state.accounts().add(account, randomHex(unusedPasswordBytes)))
        logInfo("registered the channel account {}", account);
    logInfo("web login of {}", account);
    return authInfo(state, account);
}

WebReply login(ServerState& state, const WebForm& form) {
    if (!form.has("accountName") && form.has("code")) return wechatLogin(state, form);
    if (!form.has("accountName") && form.has("sdkUserID")) return channelLogin(state, form);
    const std::string& account = form.text("accountName");
    if (account.empty()) return WebReply::refuse(WebCode::invalidArgument);
    switch (state.accounts().check(account, form.text("pwd"))) {
        case Accounts::Check::unknown:
            logInfo("web login of {}: no such account", account);
            return WebReply::refuse(WebCode::userNotExist);
        case Accounts::Check::wrongPassword:
            logInfo("web login of {}: wrong password", account);
            return WebReply::refuse(WebCode::passwordError);
        case Accounts::Check::ok: break;
    }
    logInfo("web login of {}", account);
    return authInfo(state, account);
}

// Answered without a server list, which tells the client that this was a registration.
WebReply registration(ServerState& state, const WebForm& form) {
    const std::string& account = form.text("accountName");
    const std::string& password = form.text("pwd");
    if (account.empty()) return WebReply::refuse(WebCode::accountFormatError);
    if (password.empty()) return WebReply::refuse(WebCode::passwordFormatError);
    if (!state.accounts().add(account, password)) return WebReply::refuse(WebCode::userExists);
    logInfo("registered the account {}", account);
    return WebReply::ok({{"accountName", account}});
}

}  // namespace

void addLoginMethods(WebMethods& methods, ServerState& state) {
    using Signing = WebMethods::Signing;
    methods.add("login", [&state](const WebForm& form) { return login(state, form); }, Signing::fixedFormAllowed);
    methods.add(
        "register", [&state](const WebForm& form) { return registration(state, form); }, Signing::fixedFormAllowed);
    methods.add("setLastServer", [](const WebForm&) { return WebReply::ok(); });
    methods.add("getLoginType", [](const WebForm&) { return WebReply::ok({{"isQQWeixinLogin", false}}); });
    methods.add("saveDeviceToken", [](const WebForm&) { return WebReply::ok(); });
    methods.add("accountStepLog", [](const WebForm& form) {
        logInfo("login funnel: {}", form.text("flag"));
        return WebReply::ok();
    });
}

}  // namespace ondavel
