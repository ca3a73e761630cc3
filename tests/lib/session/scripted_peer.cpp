#include "scripted_peer.h"

#include <algorithm>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ondavel::test {
namespace {

constexpr int clientWaitMs = 2;

}  // namespace

ScriptedPeer::ScriptedPeer() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (_socket < 0 || ::bind(_socket, any, size) != 0 || ::listen(_socket, 1) != 0 ||
        ::getsockname(_socket, any, &size) != 0)
        throw std::runtime_error("the scripted peer cannot listen on the loopback");
    _port = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
    close();
    ::close(_socket);
}

ScriptedPeer& ScriptedPeer::awaitRequests(std::size_t count) {
    _steps.push_back({Step::Kind::await, {}, count});
    return *this;
}

ScriptedPeer& ScriptedPeer::say(const Bytes& bytes, std::size_t piece) {
    _steps.push_back({Step::Kind::say, bytes, std::max<std::size_t>(piece, 1)});
    return *this;
}

ScriptedPeer& ScriptedPeer::pause(int turns) {
    _steps.push_back({Step::Kind::pause, {}, static_cast<std::size_t>(turns)});
    return *this;
}

ScriptedPeer& ScriptedPeer::hangUp() {
    _steps.push_back({Step::Kind::hangUp, {}, 0});
    return *this;
}

void ScriptedPeer::turn() {
    if (_client < 0) {
        // The client's attempts are counted, and its name lookup runs on a thread: waiting a little for it here
        // keeps a busy machine from spending them all before that thread has run.
        pollfd listening{_socket, POLLIN, 0};
        ::poll(&listening, 1, clientWaitMs);
        _client = ::accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (_client < 0) return;
        // Each piece goes out as it is said, not gathered into a fuller packet.
        int noDelay = 1;
        ::setsockopt(_client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    }
    uint8_t buffer[4096];
    ssize_t got = 0;
    while ((got = ::recv(_client, buffer, sizeof buffer, 0)) > 0)
        _received.insert(_received.end(), buffer, buffer + got);
    for (auto& request : takeRequests(_received)) _requests.push_back(std::move(request));
    while (!_steps.empty() && play(_steps.front())) _steps.pop_front();
}

bool ScriptedPeer::play(Step& step) {
    switch (step.kind) {
        case Step::Kind::await: return _requests.size() >= step.count;
        case Step::Kind::pause: return step.count-- == 0;
        case Step::Kind::hangUp: close(); return true;
        case Step::Kind::say: break;
    }
    if (_client < 0) return true;
    const std::size_t count = std::min(step.count, step.bytes.size());
    // Loopback buffers take far more than a test says in one turn.
    ::send(_client, step.bytes.data(), count, MSG_NOSIGNAL);
    step.bytes.erase(step.bytes.begin(), step.bytes.begin() + static_cast<std::ptrdiff_t>(count));
    return step.bytes.empty();
}

void ScriptedPeer::close() {
    if (_client >= 0) ::close(_client);
    _client = -1;
}

}  // namespace ondavel::test
