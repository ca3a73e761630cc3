/*
 * Enters the clock request in the catalogue, giving no service or title with it.
 */
#include "app/messages/m_game.h"

#include "lib/session/catalogue.h"
#include "proto/game.pb.h"

namespace ondavel {

void addGameMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "game";
    catalogue.add(M_Game::ping, module, "ping");
}

}  // namespace ondavel
