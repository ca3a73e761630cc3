#pragma once

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace crazy_box {
class CrazyBoxInfo;
}  // namespace crazy_box

namespace ondavel {

class Catalogue;

namespace M_CrazyBox {
// The crazy box's cycle.
inline constexpr Request<NoBody, crazy_box::CrazyBoxInfo> getInfo{ModuleNumber::code(ModuleNumber::crazyBox, 0x01)};
}  // namespace M_CrazyBox

void addCrazyBoxMessages(Catalogue& catalogue);

}  // namespace ondavel
