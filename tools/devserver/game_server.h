#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace ondavel {

class GameClient;
class GameRoutes;
class ServerFaults;

// The game server over TCP on 127.0.0.1 and a free port, speaking the client's framing. It does its work inside
// poll(), on the polling thread, and never waits there.
class GameServer {
public:
    // `routes` and `faults` must outlive the server.
    GameServer(const GameRoutes& routes, ServerFaults& faults);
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
    // Closes every connection, as a server that lost them would; it goes on listening.
    void closeConnections();
    // While refusing, connection attempts fail as if nothing listened on the port; afterwards it listens on the
    // same port again.
    void setRefusing(bool refusing);
    // Calls `fn` with every open connection.
    void forEachClient(const std::function<void(GameClient&)>& fn);

private:
    struct Network;

    void listen(uint16_t port);
    void accept();

    const GameRoutes& _routes;
    ServerFaults& _faults;
    std::unique_ptr<Network> _network;
    uint16_t _port = 0;
};

}  // namespace ondavel
