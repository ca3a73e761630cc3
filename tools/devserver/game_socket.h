#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include <asio.hpp>

#include "devserver/game_client.h"

namespace ondavel {

class GameRoutes;
class ServerFaults;

// One accepted TCP connection of the game server: reads into its client and writes what the client sends, in
// order. Its work runs in the server's polls; it closes on a broken stream or a frame that is not the protocol.
class GameSocket : public std::enable_shared_from_this<GameSocket> {
public:
    GameSocket(asio::ip::tcp::socket socket, const GameRoutes& routes, ServerFaults& faults);

    void start();
    void close();
    bool closed() const { return !_socket.is_open(); }
    GameClient& client() { return _client; }

private:
    void read();
    void write(Bytes frame);
    void writeNext();

    asio::ip::tcp::socket _socket;
    GameClient _client;
    std::array<uint8_t, 4096> _input{};
    std::deque<Bytes> _output;
    bool _writing = false;
};

}  // namespace ondavel
