/*
 * Holds one bound socket and at most one accepted connection, and leaves each accept, read and
 * write to the test.
 */
#include "lib/http/raw_server.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ondavel::test {

RawServer::RawServer(Mode mode) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    auto* any = reinterpret_cast<sockaddr*>(&address);
    // Port 0 in the zeroed address lets the system choose one, which getsockname reads back.
    // Without listen() the port stays taken, yet connections to it are refused.
    if (_socket < 0 || ::bind(_socket, any, size) != 0 || (mode == Mode::listening && ::listen(_socket, 4) != 0) ||
        ::getsockname(_socket, any, &size) != 0)
        throw std::runtime_error("the raw test server cannot bind");
    _port = ntohs(address.sin_port);
}

RawServer::~RawServer() {
    hangUp();
    ::close(_socket);
}

std::string RawServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

bool RawServer::accept() {
    // A held connection is kept, so a further one waits until after hangUp().
    if (_peer < 0) _peer = ::accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK);
    return _peer >= 0;
}

bool RawServer::readRequest() {
    char buffer[4096];
    // Reading ends when the peer has closed or recv finds nothing waiting. The text gathers in
    // _request, so a head split over several calls is still found.
    ssize_t got = 0;
    while ((got = ::recv(_peer, buffer, sizeof buffer, 0)) > 0) _request.append(buffer, static_cast<std::size_t>(got));
    return _request.find("\r\n\r\n") != std::string::npos;
}

void RawServer::write(std::string_view data) {
    // Loopback buffers take far more than a test sends.
    if (::send(_peer, data.data(), data.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(data.size()))
        throw std::runtime_error("the raw test server cannot send");
}

void RawServer::hangUp() {
    if (_peer >= 0) ::close(_peer);
    _peer = -1;
}

}  // namespace ondavel::test
