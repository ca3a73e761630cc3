#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ondavel {

// A TCP client connection that never blocks the frame thread. The host name is looked up on a worker thread, each
// address found (IPv4 or IPv6) is tried in turn, and poll(), called once a frame, moves the bytes: what has arrived
// collects in input() until consumed, and what send() queued goes out as fast as the system takes it.
// The owner watches state() after each poll; nothing calls back, so the owner may drop the stream at any time.
class TcpStream {
public:
    enum class State { idle, connecting, open, closed, failed };

    TcpStream();
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // Starts connecting to `host` (a name or a numeric IPv4 or IPv6 address), dropping any earlier connection
    // with its input and output.
    void connect(std::string_view host, std::uint16_t port);
    // Advances connecting, sends pending output and reads what has arrived. The peer's orderly close makes the
    // stream closed, after the input that came before it; a lookup, connection or transfer error makes it failed.
    void poll();
    // Queues `bytes` for sending; false, with nothing queued, unless connecting or open.
    bool send(ByteView bytes);
    // Closes now: what the system takes at once of the pending output is sent, the rest is dropped.
    void close();

    State state() const { return _state; }
    // Why the stream failed, for the log.
    const std::string& failure() const { return _failure; }
    // Received bytes not yet consumed. Stays readable after the stream closed or failed.
    std::span<const std::uint8_t> input() const;
    void consume(std::size_t count);
    // Queued bytes the system has not taken yet.
    std::size_t pendingOutput() const { return _output.size() - _outputStart; }

private:
    struct Lookup;
    // Fills `lookup` with the addresses of `name`; with AI_NUMERICHOST, false (and nothing filled) for a real name.
    static bool resolve(Lookup& lookup, const std::string& name, const std::string& service, int flags);

    void tryNextAddress();
    void checkConnected();
    void writeOutput();
    void readInput();
    void fail(std::string reason);
    void closeSocket();

    State _state = State::idle;
    std::string _failure;
    std::string _peer;
    std::shared_ptr<Lookup> _lookup;
    std::size_t _nextAddress = 0;
    int _socket = -1;
    std::string _lastError;
    Bytes _input;
    std::size_t _inputStart = 0;
    Bytes _output;
    std::size_t _outputStart = 0;
};

}  // namespace ondavel
