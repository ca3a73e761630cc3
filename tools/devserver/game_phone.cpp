// Binding a phone: the host sent the verification code, and the server takes any code it is shown.
#include "app/messages/m_mobile.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/text_util.h"
#include "engine/core/log.h"
#include "proto/mobile.pb.h"

namespace ondavel {

void addPhoneRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_Mobile::checkActiveCode,
                   [](GameClient&, RoleRecord& role, const mobile::ActiveCode& code) -> Reply<NoBody> {
                       if (trimmed(code.data()).empty()) return refuse(SystemError::argument);
                       logInfo("role {} bound a phone", role.id);
                       return NoBody{};
                   });
}

}  // namespace ondavel
