#pragma once

#include "lib/session/message_handle.h"

namespace disk {
class RollResult;
}

namespace ondavel {

class Catalogue;

namespace M_Disk {
// The login wheel's roll; refused when no roll is due.
inline constexpr Request<NoBody, disk::RollResult> roll{0x0401};
}  // namespace M_Disk

void addDiskMessages(Catalogue& catalogue);

}  // namespace ondavel
