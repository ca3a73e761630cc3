#pragma once

namespace ondavel {

class ServerState;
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

}  // namespace ondavel
