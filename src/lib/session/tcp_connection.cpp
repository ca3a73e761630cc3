/*
 * Forwards the session's connection calls to one engine TCP stream and keeps no state besides it.
 * The only work done here is translating the stream's state into the connection's own enumeration.
 */
#include "lib/session/tcp_connection.h"

#include "engine/net/tcp_stream.h"

namespace ondavel {

TcpConnection::TcpConnection() : _stream(std::make_unique<TcpStream>()) {}

// Defined here, where TcpStream is a complete type, as unique_ptr needs that to delete it.
TcpConnection::~TcpConnection() = default;

void TcpConnection::connect(std::string_view host, uint16_t port) {
    _stream->connect(host, port);
}

void TcpConnection::poll() {
    _stream->poll();
}

bool TcpConnection::send(ByteView bytes) {
    return _stream->send(bytes);
}

void TcpConnection::close() {
    _stream->close();
}

Connection::State TcpConnection::state() const {
    switch (_stream->state()) {
        case TcpStream::State::idle: return State::idle;
        case TcpStream::State::connecting: return State::connecting;
        case TcpStream::State::open: return State::open;
        case TcpStream::State::closed: return State::closed;
        case TcpStream::State::failed: return State::failed;
    }
    // Only a value outside the enumeration gets here.
    return State::failed;
}

std::string TcpConnection::failure() const {
    return _stream->failure();
}

std::span<const uint8_t> TcpConnection::input() const {
    return _stream->input();
}

void TcpConnection::consume(std::size_t count) {
    _stream->consume(count);
}

}  // namespace ondavel
