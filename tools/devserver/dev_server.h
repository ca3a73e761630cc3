#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devserver/dev_server_options.h"

namespace ondavel {

class Clock;
class GameClient;
class GameRoutes;
class GameServer;
class MarqueeBoard;
class RedPacketRain;
class ServerState;
class TicketPot;
class UpdateService;
class WebMethods;
class WebServer;

// The local server for development: the web API over HTTP and the game server over TCP, both on 127.0.0.1 and free
// ports, with all state in memory and fresh keys at each start. Everything it does happens inside poll(), on the
// caller's thread and the caller's clock, so a scripted run can step it frame by frame.
class DevServer {
public:
    // `clock` must outlive the server.
    DevServer(DevServerOptions options, const Clock& clock);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Listens on both ports and writes the client's settings. A ProgramError, saying what to fix, when it cannot.
    void start();
    // Answers whatever has arrived; never waits.
    void poll();
    // Closes every connection and stops listening. Also done on destruction.
    void stop();

    uint16_t webPort() const;
    uint16_t gamePort() const;
    // "http://127.0.0.1:PORT/": where both web APIs are.
    const std::string& webBase() const;
    // The web API's signing key of this run.
    const std::string& apiKey() const;

    // What the server knows, for scripts and tests that set a scene.
    ServerState& state() { return *_state; }
    // Calls `fn` with every connection that plays role `roleId`, so that it can push something the server did not
    // answer a request with.
    void toRole(int32_t roleId, const std::function<void(GameClient&)>& fn);
    // The banner news it pushes to every player.
    MarqueeBoard& marquee() { return *_marquee; }
    // The number guessing's rounds, for scripts and tests that draw or pay now.
    TicketPot& ticketPot() { return *_ticketPot; }

    // The hot update's version and assets.
    const UpdateService& updates() const { return *_updates; }

    // The game server drops every connection, as when it goes down for a moment.
    void dropConnections();
    // While refusing, the game server takes no new connection.
    void refuseConnections(bool refusing);

private:
    // Calls `fn` with every connection that plays in the room of `member`.
    void forEachInRoom(GameClient& member, const std::function<void(GameClient&)>& fn);

    DevServerOptions _options;
    std::unique_ptr<ServerState> _state;
    std::unique_ptr<WebMethods> _methods;
    std::unique_ptr<GameRoutes> _routes;
    std::unique_ptr<WebServer> _web;
    std::unique_ptr<GameServer> _game;
    std::unique_ptr<MarqueeBoard> _marquee;
    std::unique_ptr<RedPacketRain> _rain;
    std::unique_ptr<TicketPot> _ticketPot;
    std::unique_ptr<UpdateService> _updates;
};

}  // namespace ondavel
