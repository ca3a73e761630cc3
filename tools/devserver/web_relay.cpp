// The channel-login relay: turns a session of the account system into the credentials of a channel login, which
// the web API's login then takes like any channel's. A call is answered only when its signature, over "appID",
// "channelID" and "extension" in that order with the run's app key after them, holds.
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/secrets.h"
#include "devserver/server_state.h"
#include "devserver/web_features.h"
#include "devserver/web_form.h"
#include "devserver/web_reply.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr int64_t signError = 2;
constexpr int64_t sessionTimeout = 8;
constexpr std::string_view sessionPrefix = "sessionId=";
constexpr std::size_t tokenBytes = 16;
// The channel user of an account-system user: its id under this prefix.
constexpr std::string_view channelUserPrefix = "zembo";

WebReply refuse(int64_t code, const char* msg) {
    return {code, nlohmann::json{{"msg", msg}}};
}

WebReply relay(ServerState& state, const WebForm& form) {
    const std::string& extension = form.text("extension");
    const std::string expected = md5Hex(fmt::format("appID={}&channelID={}&extension={}{}", form.text("appID"),
                                                    form.text("channelID"), extension, state.appKey()));
    if (form.text("sign") != expected) {
        logInfo("login relay: a call with a bad signature is refused");
        return refuse(signError, "签名错误");
    }
    std::optional<int64_t> user;
    if (extension.starts_with(sessionPrefix)) user = state.zembo().sessionUser(extension.substr(sessionPrefix.size()));
    const auto name = user ? state.zembo().nameOf(*user) : std::nullopt;
    if (!name) return refuse(sessionTimeout, "登录已过期, 请重新登录");
    logInfo("login relay: a channel login for an account-system user");
    return WebReply::ok({{"sdkUserID", fmt::format("{}{}", channelUserPrefix, *user)},
                         {"sdkUsername", *name},
                         {"token", randomHex(tokenBytes)},
                         {"userID", *user},
                         {"username", *name},
                         {"extension", ""}});
}

}  // namespace

std::string answerRelayCall(ServerState& state, const WebForm& form) {
    return relay(state, form).body();
}

}  // namespace ondavel
