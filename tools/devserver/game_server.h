#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace ondavel {

class GameClient;
class GameRoutes;

// The game server over TCP on 127.0.0.1 and a free port, speaking the client's framing. It does its work inside
// poll(), on the polling thread, and never waits there.
class GameServer {
public:
    // `routes` must outlive the server.
    explicit GameServer(const GameRoutes& routes);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens; a ProgramError when it cannot.
    void start();
    uint16_t port() const { return _port; }
    // Accepts, reads, answers and writes whatever is ready.
    void poll();
    // Closes every connection and stops listening.
    void stop();
    // Calls `fn` with every open connection.
    void forEachClient(const std::function<void(GameClient&)>& fn);

private:
    struct Network;

    void accept();

    const GameRoutes& _routes;
    std::unique_ptr<Network> _network;
    uint16_t _port = 0;
};

}  // namespace ondavel
