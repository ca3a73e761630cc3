#pragma once

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace sign_disk {
class SignDiskInfo;
}  // namespace sign_disk

namespace ondavel {

class Catalogue;

namespace M_SignDisk {
// The sign-in draw.
inline constexpr Request<NoBody, sign_disk::SignDiskInfo> getInfo{ModuleNumber::code(ModuleNumber::signDisk, 0x01)};
}  // namespace M_SignDisk

void addSignDiskMessages(Catalogue& catalogue);

}  // namespace ondavel
