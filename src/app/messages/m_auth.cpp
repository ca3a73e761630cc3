/*
 * Catalogues the login, role, heartbeat, offline and server time messages, and checks at compile
 * time that the session and this table agree on the heartbeat.
 */
#include "app/messages/m_auth.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "lib/session/session.h"
#include "proto/auth.pb.h"

namespace ondavel {

// Changing the id on one side alone stops the build.
static_assert(M_Auth::heartbeat.id == heartbeatRequest.id, "the session sends the heartbeat of this table");

void addAuthMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "auth";
    const auto& service = SERVICE::AUTH;
    catalogue.add(M_Auth::login, module, "login", {service, "登录"});
    // Only createRole and onOffline pass ProtoLog::REQUEST; the others keep the default.
    catalogue.add(M_Auth::createRole, module, "createRole", {service, "创建角色", ProtoLog::REQUEST});
    catalogue.add(M_Auth::heartbeat, module, "heartbeat", {service, "心跳"});
    catalogue.add(M_Auth::onOffline, module, "onOffline", {service, "下线通知", ProtoLog::REQUEST});
    catalogue.add(M_Auth::getServerTime, module, "getServerTime", {service, "获取服务器时间"});
}

}  // namespace ondavel
