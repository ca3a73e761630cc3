#pragma once

#include <cstdint>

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
// Opens the box at a board position, 1 to 12; answers the crazy_config id the server placed in it.
inline constexpr Request<int32_t, int32_t> openBox{ModuleNumber::code(ModuleNumber::crazyBox, 0x02)};
}  // namespace M_CrazyBox

void addCrazyBoxMessages(Catalogue& catalogue);

}  // namespace ondavel
