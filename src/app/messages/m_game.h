#pragma once

#include "lib/session/message_handle.h"

namespace game {
class Timestamp;
}

namespace ondavel {

class Catalogue;

namespace M_Game {
// Asks for the server's clock; nothing sends it.
inline constexpr Request<NoBody, game::Timestamp> ping{0x0001};
}  // namespace M_Game

void addGameMessages(Catalogue& catalogue);

}  // namespace ondavel
