/*
 * Runs one connection as two chains of asynchronous calls: each read hands its bytes to the client
 * and starts the next read, and frames from the client queue up and go out one at a time. Both
 * chains hold a shared pointer to the socket, so it outlives its pending operations, and an error
 * in either closes it.
 */
#include "devserver/game_socket.h"

#include "engine/core/log.h"

namespace ondavel {

GameSocket::GameSocket(asio::ip::tcp::socket socket, const GameRoutes& routes, ServerFaults& faults)
    : _socket(std::move(socket)), _client(routes, faults, [this](Bytes frame) { write(std::move(frame)); }) {}

void GameSocket::start() {
    asio::error_code ignored;
    _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    read();
}

void GameSocket::close() {
    asio::error_code ignored;
    _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
}

void GameSocket::read() {
    _socket.async_read_some(asio::buffer(_input), [self = shared_from_this()](asio::error_code error, std::size_t got) {
        if (error) {
            if (error != asio::error::eof && error != asio::error::operation_aborted)
                logInfo("a game connection broke: {}", error.message());
            return self->close();
        }
        if (!self->_client.receive(ByteView(std::span(self->_input.data(), got)))) return self->close();
        if (!self->closed()) self->read();
    });
}

void GameSocket::write(Bytes frame) {
    if (closed()) return;
    // The frame must stay in the queue until its write completes, since asio does not copy the
    // buffer. Adding to the back of a deque leaves the front frame in place, and _writing stops a
    // second write from mixing its bytes into the first.
    _output.push_back(std::move(frame));
    if (!_writing) writeNext();
}

void GameSocket::writeNext() {
    if (_output.empty() || closed()) {
        _writing = false;
        return;
    }
    _writing = true;
    asio::async_write(_socket, asio::buffer(_output.front()),
                      [self = shared_from_this()](asio::error_code error, std::size_t) {
                          if (error) return self->close();
                          self->_output.pop_front();
                          self->writeNext();
                      });
}

}  // namespace ondavel
