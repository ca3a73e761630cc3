#pragma once

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace rank {
class ArenaRankAwards;
class ArenaRankList;
}  // namespace rank

namespace ondavel {

class Catalogue;

namespace M_Rank {
// The arena's daily and weekly rankings, with the player's own place.
inline constexpr Request<NoBody, rank::ArenaRankList> getArenaDayInfo{ModuleNumber::code(ModuleNumber::rank, 0x01)};
inline constexpr Request<NoBody, rank::ArenaRankList> getArenaWeekInfo{ModuleNumber::code(ModuleNumber::rank, 0x02)};
// The rank prizes the player won.
inline constexpr Request<NoBody, rank::ArenaRankAwards> getAwardInfo{ModuleNumber::code(ModuleNumber::rank, 0x03)};
}  // namespace M_Rank

void addRankMessages(Catalogue& catalogue);

}  // namespace ondavel
