#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ondavel {

// The byte stream under a session: a TCP connection in the game, a scripted one in tests. Polled by its owner,
// it never calls back.
class Connection {
public:
    enum class State { idle, connecting, open, closed, failed };

    virtual ~Connection() = default;
    // Starts an attempt, dropping any earlier connection.
    virtual void connect(std::string_view host, uint16_t port) = 0;
    // Advances the attempt, sends what is queued and collects what has arrived.
    virtual void poll() = 0;
    // Queues the bytes; false, with nothing queued, unless connecting or open.
    virtual bool send(ByteView bytes) = 0;
    virtual void close() = 0;
    virtual State state() const = 0;
    // Why the connection failed, for the log.
    virtual std::string failure() const = 0;
    // Received bytes not yet consumed; readable after a close too.
    virtual std::span<const uint8_t> input() const = 0;
    virtual void consume(std::size_t count) = 0;
};

}  // namespace ondavel
