#pragma once

#include <memory>

#include "lib/session/connection.h"

namespace ondavel::test {

// The far end of a ScriptedConnection, which the test plays: it decides when an attempt opens or fails, reads what
// the session sent and queues what the server says.
struct Wire {
    Connection::State state = Connection::State::idle;
    // Whether an attempt opens at its first poll; otherwise it stays connecting until the test says.
    bool opens = true;
    int attempts = 0;
    Bytes sent;
    Bytes incoming;

    void say(const Bytes& bytes) { incoming.insert(incoming.end(), bytes.begin(), bytes.end()); }
};

// A connection without a socket: everything goes through the shared Wire.
class ScriptedConnection final : public Connection {
public:
    explicit ScriptedConnection(std::shared_ptr<Wire> wire) : _wire(std::move(wire)) {}

    void connect(std::string_view, uint16_t) override {
        ++_wire->attempts;
        _wire->state = State::connecting;
    }
    void poll() override {
        if (_wire->state == State::connecting && _wire->opens) _wire->state = State::open;
    }
    bool send(ByteView bytes) override {
        if (_wire->state != State::open && _wire->state != State::connecting) return false;
        _wire->sent.insert(_wire->sent.end(), bytes.begin(), bytes.end());
        return true;
    }
    void close() override {
        if (_wire->state == State::open || _wire->state == State::connecting) _wire->state = State::closed;
    }
    State state() const override { return _wire->state; }
    std::string failure() const override { return {}; }
    std::span<const uint8_t> input() const override { return _wire->incoming; }
    void consume(std::size_t count) override {
        _wire->incoming.erase(_wire->incoming.begin(), _wire->incoming.begin() + static_cast<std::ptrdiff_t>(count));
    }

private:
    std::shared_ptr<Wire> _wire;
};

}  // namespace ondavel::test
