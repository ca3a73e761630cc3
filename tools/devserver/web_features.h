#pragma once

#include <string>

namespace ondavel {

class ServerState;
class WebForm;
class WebMethods;

// Each adds the web API methods of one feature.

// Account login and registration, the last server, the login type, device tokens and the login funnel.
void addLoginMethods(WebMethods& methods, ServerState& state);
// Feature switches, notices, customer service and the new-package state.
void addNoticeMethods(WebMethods& methods, ServerState& state);
// The treasure hunt's delivery contact.
void addFundMethods(WebMethods& methods, ServerState& state);
// The super VIP service contact and the member form.
void addSuperVipMethods(WebMethods& methods, ServerState& state);

// The account system's API ("zembo/api.php") and its channel-login relay ("zembo/login.php"): each answers one form
// with its JSON reply and refuses a call whose signature does not hold.
std::string answerAccountCall(ServerState& state, const WebForm& form);
std::string answerRelayCall(ServerState& state, const WebForm& form);
// Which account-system user a channel user is bound to, and the binding.
void addZemboMethods(WebMethods& methods, ServerState& state);

}  // namespace ondavel
