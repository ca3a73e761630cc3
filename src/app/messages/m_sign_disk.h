#pragma once

#include <cstdint>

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
// Today's free draw; the answer is the won cell, 1 to 8.
inline constexpr Request<NoBody, int32_t> signDraw{ModuleNumber::code(ModuleNumber::signDisk, 0x02)};
// Claims the box (1 to 4) that the signed days earned.
inline constexpr Request<int32_t, NoBody> getTotalSignAward{ModuleNumber::code(ModuleNumber::signDisk, 0x03)};
}  // namespace M_SignDisk

void addSignDiskMessages(Catalogue& catalogue);

}  // namespace ondavel
