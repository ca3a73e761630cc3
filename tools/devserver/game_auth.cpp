// Logging in on the game server with the web login's token, and creating the role.
#include <string>

#include "app/messages/m_auth.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/server_state.h"
#include "devserver/text_util.h"
#include "engine/core/log.h"
#include "proto/auth.pb.h"

namespace ondavel {
namespace {

// Ties the connection to a web account. The token is checked first, so a refused login leaves the
// client's account and role as they were.
Reply<auth::LoginResponse> login(ServerState& state, GameClient& client, const auth::LoginRequest& request) {
    if (!state.accounts().tokenMatches(request.uid(), request.sign_time(), request.token())) {
        logWarning("refused a game-server login as {}: the token does not match", request.uid());
        return refuse(SystemError::notLogin);
    }
    client.setAccount(request.uid());
    auth::LoginResponse response;
    RoleRecord* role = state.roles().ofAccount(request.uid());
    // Set even when null, so that a second login under an account without a role drops the former
    // role. The reply then carries no role_id, and createRole can follow on the same connection.
    client.setRole(role);
    if (role) response.set_role_id(role->id);
    logInfo("{} logged in on the game server{}", request.uid(), role ? fmt::format(" as role {}", role->id) : "");
    return response;
}

// Works for the account that login put on the client, so login must come first. An account that
// already has a role is refused before the name and avatar are looked at.
Reply<auth::LoginResponse> createRole(ServerState& state, GameClient& client, const auth::CreateRoleInfo& request) {
    if (client.account().empty()) return refuse(SystemError::notLogin);
    if (state.roles().ofAccount(client.account())) return refuse(SystemError::illegalOperation);
    std::string nickname = trimmed(request.nickname());
    if (nickname.empty() || !Roles::validAvatar(request.avatar())) return refuse(SystemError::argument);
    RoleRecord& role = state.roles().create(client.account(), std::move(nickname), request.avatar());
    // The client keeps the bare address, so the record must stay in place while the connection
    // uses it.
    client.setRole(&role);
    logInfo("{} created role {}", client.account(), role.id);
    auth::LoginResponse response;
    response.set_role_id(role.id);
    return response;
}

}  // namespace

// The handlers given to open take no role, since login and createRole run before the connection
// has one.
void addAuthRequests(GameRoutes& routes, ServerState& state) {
    routes.open(M_Auth::login,
                [&state](GameClient& client, const auth::LoginRequest& body) { return login(state, client, body); });
    routes.open(M_Auth::createRole, [&state](GameClient& client, const auth::CreateRoleInfo& body) {
        return createRole(state, client, body);
    });
    routes.open(M_Auth::heartbeat, [](GameClient&, NoBody) -> Reply<NoBody> { return NoBody{}; });
    routes.open(M_Auth::getServerTime, [&state](GameClient&, NoBody) -> Reply<auth::ServerTime> {
        auth::ServerTime time;
        time.set_time(state.now());
        return time;
    });
}

}  // namespace ondavel
