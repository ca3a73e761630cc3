#pragma once

#include "lib/session/message_handle.h"

namespace auth {
class CreateRoleInfo;
class LoginRequest;
class LoginResponse;
class OfflineReason;
class ServerTime;
}  // namespace auth

namespace ondavel {

class Catalogue;

namespace M_Auth {
inline constexpr Request<auth::LoginRequest, auth::LoginResponse> login{0x0101};
inline constexpr Request<auth::CreateRoleInfo, auth::LoginResponse> createRole{0x0102};
inline constexpr Request<NoBody, NoBody> heartbeat{0x0103};
// The server ended the session; nothing listens to it.
inline constexpr Push<auth::OfflineReason> onOffline{0x0104};
inline constexpr Request<NoBody, auth::ServerTime> getServerTime{0x0105};
}  // namespace M_Auth

void addAuthMessages(Catalogue& catalogue);

}  // namespace ondavel
