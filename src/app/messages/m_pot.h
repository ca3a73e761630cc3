#pragma once

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace pot {
class Bet;
class CodeOpen;
class HistoryDetail;
class NextRound;
class PotInfo;
class RoundDetail;
class RoundQuery;
}  // namespace pot

namespace ondavel {

class Catalogue;

namespace M_Pot {
// The current round, its pool and countdown, the role's rounds and the past draws.
inline constexpr Request<NoBody, pot::PotInfo> getInfo{ModuleNumber::code(ModuleNumber::pot, 0x01)};
// Bets on a code; the server charges the treasure cards.
inline constexpr Request<pot::Bet, NoBody> bet{ModuleNumber::code(ModuleNumber::pot, 0x02)};
// The role's bets in a round.
inline constexpr Request<pot::RoundQuery, pot::HistoryDetail> getHistoryDetail{
    ModuleNumber::code(ModuleNumber::pot, 0x03)};
// A round's winners by prize tier.
inline constexpr Request<pot::RoundQuery, pot::RoundDetail> getRoundDetail{ModuleNumber::code(ModuleNumber::pot, 0x04)};
// The current round's code is drawn.
inline constexpr Push<pot::CodeOpen> onCodeOpen{ModuleNumber::code(ModuleNumber::pot, 0x05)};
// The prizes are paid and the next round is open.
inline constexpr Push<pot::NextRound> onSendAward{ModuleNumber::code(ModuleNumber::pot, 0x06)};
}  // namespace M_Pot

void addPotMessages(Catalogue& catalogue);

}  // namespace ondavel
