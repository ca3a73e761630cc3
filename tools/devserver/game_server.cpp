#include "devserver/game_server.h"

#include <vector>

#include <asio.hpp>

#include "devserver/game_socket.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ondavel {

struct GameServer::Network {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io};
    std::vector<std::shared_ptr<GameSocket>> sockets;
};

GameServer::GameServer(const GameRoutes& routes, ServerFaults& faults)
    : _routes(routes), _faults(faults), _network(std::make_unique<Network>()) {}

GameServer::~GameServer() {
    // A destructor must not throw: a handler that fails while the aborted work drains is told, not rethrown.
    try {
        stop();
    } catch (const std::exception& e) {
        logError("the game server did not stop cleanly: {}", e.what());
    }
}

void GameServer::start() {
    listen(0);
}

void GameServer::listen(uint16_t port) {
    asio::error_code error;
    auto& acceptor = _network->acceptor;
    const asio::ip::tcp::endpoint loopback(asio::ip::address_v4::loopback(), port);
    acceptor.open(loopback.protocol(), error);
    // Listening again on the port of this run, whose earlier connections may linger.
    if (!error && port != 0) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(loopback, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    require(!error, "the game server cannot listen on 127.0.0.1: " + error.message());
    _port = acceptor.local_endpoint().port();
    accept();
}

void GameServer::accept() {
    _network->acceptor.async_accept([this](asio::error_code error, asio::ip::tcp::socket socket) {
        if (error) {
            if (error != asio::error::operation_aborted)
                logWarning("the game server cannot accept: {}", error.message());
            return;
        }
        auto connection = std::make_shared<GameSocket>(std::move(socket), _routes, _faults);
        _network->sockets.push_back(connection);
        connection->start();
        accept();
    });
}

void GameServer::poll() {
    _network->io.poll();
    // A poll that ran out of work leaves the context stopped; the next one must find it ready again.
    _network->io.restart();
    std::erase_if(_network->sockets, [](const auto& socket) { return socket->closed(); });
    for (auto& socket : _network->sockets) socket->client().answerWaiting();
}

void GameServer::forEachClient(const std::function<void(GameClient&)>& fn) {
    for (auto& socket : _network->sockets)
        if (!socket->closed()) fn(socket->client());
}

void GameServer::closeConnections() {
    for (auto& socket : _network->sockets) socket->close();
}

void GameServer::setRefusing(bool refusing) {
    auto& acceptor = _network->acceptor;
    if (refusing == !acceptor.is_open()) return;
    if (!refusing) return listen(_port);
    asio::error_code ignored;
    acceptor.close(ignored);
}

void GameServer::stop() {
    asio::error_code ignored;
    _network->acceptor.close(ignored);
    for (auto& socket : _network->sockets) socket->close();
    _network->sockets.clear();
    // Runs the aborted handlers, so that nothing waits on the sockets any more.
    _network->io.poll();
    _network->io.restart();
}

}  // namespace ondavel
