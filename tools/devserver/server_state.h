#pragma once

#include <cstdint>
#include <string>

#include "devserver/accounts.h"
#include "devserver/roles.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace ondavel {

// Everything the server knows in one run, shared by the web API and the game server. Touched on the polling
// thread only.
class ServerState {
public:
    // Keeps `clock`, which must outlive the state; a fresh signing key is made at once.
    ServerState(const Clock& clock, uint64_t seed);

    // Seconds since the epoch on the server's clock.
    int64_t now() const { return clock().epochMillis() / 1000; }
    const Clock& clock() const { return _clock; }
    Random& random() { return _random; }
    // The web API's signing key of this run.
    const std::string& apiKey() const { return _apiKey; }

    Accounts& accounts() { return _accounts; }
    Roles& roles() { return _roles; }

    // Where the client reaches the web API ("http://127.0.0.1:PORT/") and the game server.
    const std::string& webBase() const { return _webBase; }
    uint16_t gamePort() const { return _gamePort; }
    void setAddresses(std::string webBase, uint16_t gamePort);

private:
    static constexpr std::size_t apiKeyLength = 24;

    const Clock& _clock;
    Random _random;
    std::string _apiKey;
    Accounts _accounts;
    Roles _roles;
    std::string _webBase;
    uint16_t _gamePort = 0;
};

}  // namespace ondavel
