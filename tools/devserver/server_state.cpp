#include "devserver/server_state.h"

#include "devserver/secrets.h"

namespace ondavel {

ServerState::ServerState(const Clock& clock, uint64_t seed)
    : _clock(clock), _random(seed), _apiKey(randomKey(apiKeyLength)) {}

void ServerState::setAddresses(std::string webBase, uint16_t gamePort) {
    _webBase = std::move(webBase);
    _gamePort = gamePort;
}

}  // namespace ondavel
