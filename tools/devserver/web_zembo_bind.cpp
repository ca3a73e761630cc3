// The web API's side of the account system: which account a channel user is bound to, and the binding itself.
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/server_state.h"
#include "devserver/web_features.h"
#include "devserver/web_methods.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"

namespace ondavel {

void addZemboMethods(WebMethods& methods, ServerState& state) {
    methods.add("getZemboUserId", [&state](const WebForm& form) {
        const std::string& uid = form.text("uid");
        if (uid.empty()) return WebReply::refuse(WebCode::invalidArgument);
        // The open id stands for the channel user at the account system.
        nlohmann::json data{{"openId", md5Hex("open:" + uid)}};
        if (auto bound = state.zembo().boundTo(uid)) data["zemboUserId"] = *bound;
        return WebReply::ok(std::move(data));
    });
    methods.add("lockUserZemboId", [&state](const WebForm& form) {
        const std::string& uid = form.text("uid");
        const auto id = form.integer("zemboUserId");
        if (uid.empty() || !id || !state.zembo().nameOf(*id)) return WebReply::refuse(WebCode::invalidArgument);
        state.zembo().bind(uid, *id);
        logInfo("bound a channel user to an account-system user");
        return WebReply::ok();
    });
}

}  // namespace ondavel
