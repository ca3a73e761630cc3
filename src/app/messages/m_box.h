#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace box {
class BoxInfo;
}  // namespace box

namespace ondavel {

class Catalogue;

namespace M_Box {
// The role's recharge progress and the openings left of each box.
inline constexpr Request<NoBody, box::BoxInfo> getInfo{ModuleNumber::code(ModuleNumber::box, 0x01)};
// Opens the box of the body's id; the reply is the treasure cards it held.
inline constexpr Request<int32_t, int32_t> open{ModuleNumber::code(ModuleNumber::box, 0x02)};
}  // namespace M_Box

void addBoxMessages(Catalogue& catalogue);

}  // namespace ondavel
