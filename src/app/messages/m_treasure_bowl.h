#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace treasure_bowl {
class BowlInfo;
}  // namespace treasure_bowl

namespace ondavel {

class Catalogue;

namespace M_TreasureBowl {
// The bowl's draws and the gold left in it.
inline constexpr Request<NoBody, treasure_bowl::BowlInfo> getInfo{ModuleNumber::code(ModuleNumber::treasureBowl, 0x01)};
// One draw from the bowl; answers the gold won.
inline constexpr Request<NoBody, int64_t> join{ModuleNumber::code(ModuleNumber::treasureBowl, 0x02)};
}  // namespace M_TreasureBowl

void addTreasureBowlMessages(Catalogue& catalogue);

}  // namespace ondavel
