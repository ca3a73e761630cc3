/*
 * Drives a non-blocking socket through lookup, connection and transfer, one poll() at a time.
 * connect() resets what the previous connection left and starts the lookup; its worker thread
 * writes only to the shared Lookup and never touches the stream itself. Once the lookup is done,
 * the addresses are tried in order until one connects, or the list runs out and fail() ends the
 * attempt. On an open stream, poll() writes queued output before it reads. Each direction has a
 * buffer with a start index, so taking bytes off the front just moves the index until compact()
 * runs.
 */
#include "engine/net/tcp_stream.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/ipv6_only.h"

namespace ondavel {
namespace {

constexpr std::size_t readChunk = 64 * 1024;
// A peer that sends without pause must not hold the frame: the rest waits for the next poll.
constexpr std::size_t maxReadPerPoll = 4 * 1024 * 1024;

struct Address {
    sockaddr_storage storage{};
    socklen_t size = 0;
};

std::string errorText(int error) {
    return std::strerror(error);
}

// Drops the consumed front of a buffer once it is the larger part, so that neither consuming nor appending copies
// more than a constant factor of what passes through.
void compact(Bytes& buffer, std::size_t& start) {
    // With 100 bytes held, a start of 60 erases those 60 and leaves 40 at index 0; a start of 50
    // moves nothing yet.
    if (start == buffer.size()) {
        buffer.clear();
        start = 0;
    } else if (start > buffer.size() / 2) {
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(start));
        start = 0;
    }
}

}  // namespace

// A name lookup on its worker thread. Shared with that thread, so a stream dropped mid-lookup leaves it to finish
// on its own.
struct TcpStream::Lookup {
    // Set last, once the addresses or the error are in place, so poll() can test it without the
    // lock and never waits for a running lookup.
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::vector<Address> addresses;
    std::string error;
};

TcpStream::TcpStream() = default;

TcpStream::~TcpStream() {
    closeSocket();
}

void TcpStream::connect(std::string_view host, std::uint16_t port) {
    closeSocket();
    _failure.clear();
    _lastError.clear();
    _input.clear();
    _inputStart = 0;
    _output.clear();
    _outputStart = 0;
    _nextAddress = 0;
    // A host with a colon is taken for an IPv6 address and bracketed to keep the port apart: ::1
    // with port 80 reads [::1]:80.
    _peer = host.find(':') == std::string_view::npos ? fmt::format("{}:{}", host, port)
                                                     : fmt::format("[{}]:{}", host, port);
    _state = State::connecting;
    // A fresh object for each attempt: a worker left from an earlier connect() fills its own
    // Lookup and cannot mix old addresses into this one.
    _lookup = std::make_shared<Lookup>();
    // An address given as numbers needs no name service: take it at once, so the first poll already connects.
    if (resolve(*_lookup, std::string(host), std::to_string(port), AI_NUMERICHOST)) return;
    std::thread([lookup = _lookup, name = std::string(host), service = std::to_string(port)] {
        resolve(*lookup, name, service, 0);
    }).detach();
}

bool TcpStream::resolve(Lookup& lookup, const std::string& name, const std::string& service, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | flags;
    addrinfo* found = nullptr;
    int error = ::getaddrinfo(name.c_str(), service.c_str(), &hints, &found);
    if (error != 0 && (flags & AI_NUMERICHOST)) return false;  // a name: look it up off the frame thread
    std::lock_guard lock(lookup.mutex);
    if (error != 0) {
        // EAI_SYSTEM only says that the reason is in errno; the other codes have their own texts.
        lookup.error = error == EAI_SYSTEM ? errorText(errno) : ::gai_strerror(error);
    } else {
        for (addrinfo* at = found; at; at = at->ai_next) {
            Address address;
            std::memcpy(&address.storage, at->ai_addr, at->ai_addrlen);
            address.size = at->ai_addrlen;
            lookup.addresses.push_back(address);
        }
        ::freeaddrinfo(found);
        // On a network that reaches the internet over IPv6 alone, an IPv4 socket cannot get out: try IPv6 first.
        if (isIpv6Only()) {
            // Stable, so the resolver's preference holds within each family: v4a, v6a, v4b, v6b
            // becomes v6a, v6b, v4a, v4b.
            std::stable_partition(lookup.addresses.begin(), lookup.addresses.end(),
                                  [](const Address& address) { return address.storage.ss_family == AF_INET6; });
        }
    }
    lookup.done = true;
    return true;
}

void TcpStream::poll() {
    if (_state == State::connecting) {
        if (_socket >= 0) {
            checkConnected();
        } else if (_lookup->done) {
            std::string error;
            {
                std::lock_guard lock(_lookup->mutex);
                error = _lookup->error;
            }
            if (!error.empty()) return fail(fmt::format("cannot find {}: {}", _peer, error));
            tryNextAddress();
        }
    }
    if (_state != State::open) return;
    writeOutput();
    if (_state == State::open) readInput();
}

void TcpStream::tryNextAddress() {
    std::lock_guard lock(_lookup->mutex);
    const auto& addresses = _lookup->addresses;
    while (_nextAddress < addresses.size()) {
        // The index moves on before the attempt, so an address that fails, now or in a later poll,
        // is not tried again.
        const Address& address = addresses[_nextAddress++];
        _socket = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
        if (_socket < 0) {
            _lastError = errorText(errno);
            continue;
        }
        // Game messages are small and wanted at once, not gathered for a fuller packet.
        int noDelay = 1;
        ::setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        if (::connect(_socket, reinterpret_cast<const sockaddr*>(&address.storage), address.size) == 0) {
            _state = State::open;
            return;
        }
        // The state stays connecting with the socket set, which is what sends the next poll() to
        // checkConnected().
        if (errno == EINPROGRESS) return;
        _lastError = errorText(errno);
        closeSocket();
    }
    fail(fmt::format("cannot connect to {}: {}", _peer, _lastError.empty() ? "no address" : _lastError));
}

void TcpStream::checkConnected() {
    pollfd ready{_socket, POLLOUT, 0};
    if (::poll(&ready, 1, 0) <= 0) return;
    int error = 0;
    socklen_t size = sizeof error;
    // A refused connection also wakes the wait for POLLOUT; the socket's pending error tells it
    // from success.
    if (::getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    if (error == 0) {
        _state = State::open;
        return;
    }
    _lastError = errorText(error);
    closeSocket();
    tryNextAddress();
}

void TcpStream::writeOutput() {
    while (_outputStart < _output.size()) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which by default ends the process.
        ssize_t sent = ::send(_socket, _output.data() + _outputStart, _output.size() - _outputStart, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            return fail(fmt::format("lost {}: {}", _peer, errorText(errno)));
        }
        _outputStart += static_cast<std::size_t>(sent);
    }
    compact(_output, _outputStart);
}

void TcpStream::readInput() {
    // Consumed bytes are dropped here, not in consume(), which only moves the index. This call and
    // the reads below can move the buffer, so a span from input() must not be kept across poll().
    compact(_input, _inputStart);
    // The limit is checked before each read, so one poll can pass it by just under one chunk.
    for (std::size_t total = 0; total < maxReadPerPoll;) {
        std::size_t at = _input.size();
        _input.resize(at + readChunk);
        ssize_t got = ::recv(_socket, _input.data() + at, readChunk, 0);
        _input.resize(at + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got > 0) {
            total += static_cast<std::size_t>(got);
            continue;
        }
        if (got == 0) {
            closeSocket();
            _state = State::closed;
            return;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        return fail(fmt::format("lost {}: {}", _peer, errorText(errno)));
    }
}

bool TcpStream::send(ByteView bytes) {
    if (_state != State::connecting && _state != State::open) return false;
    _output.insert(_output.end(), bytes.begin(), bytes.end());
    return true;
}

void TcpStream::close() {
    // This last write can itself fail the stream; the check at the end then leaves it failed, with
    // its reason, instead of closed.
    if (_state == State::open) writeOutput();
    closeSocket();
    _output.clear();
    _outputStart = 0;
    if (_state == State::connecting || _state == State::open) _state = State::closed;
}

std::span<const std::uint8_t> TcpStream::input() const {
    return std::span<const std::uint8_t>(_input).subspan(_inputStart);
}

void TcpStream::consume(std::size_t count) {
    // Asking for more than is there takes what is there: with 10 bytes unread, consume(15) moves
    // the index by 10.
    _inputStart += std::min(count, _input.size() - _inputStart);
}

void TcpStream::fail(std::string reason) {
    closeSocket();
    _output.clear();
    _outputStart = 0;
    _failure = std::move(reason);
    _state = State::failed;
}

void TcpStream::closeSocket() {
    if (_socket >= 0) ::close(_socket);
    // Minus one marks that there is no socket, so calling this again does nothing; poll() also
    // relies on it to tell a lookup from a connection attempt.
    _socket = -1;
}

}  // namespace ondavel
