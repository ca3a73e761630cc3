#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

#include "lib/session/connection.h"

namespace ondavel::bench {

// A connection that is always open and hands over a recorded stream, `chunk` bytes a poll, as a socket read would.
class FedConnection final : public Connection {
public:
    FedConnection(const Bytes& stream, std::size_t chunk) : _stream(stream), _chunk(chunk) {}

    // Plays the stream again from its start.
    void rewind() {
        _fed = 0;
        _consumed = 0;
    }
    bool drained() const { return _consumed == _stream.size(); }

    void connect(std::string_view, uint16_t) override {}
    void poll() override { _fed = std::min(_stream.size(), _fed + _chunk); }
    bool send(ByteView) override { return true; }
    void close() override {}
    State state() const override { return State::open; }
    std::string failure() const override { return {}; }
    std::span<const uint8_t> input() const override {
        return std::span<const uint8_t>(_stream).subspan(_consumed, _fed - _consumed);
    }
    void consume(std::size_t count) override { _consumed = std::min(_fed, _consumed + count); }

private:
    const Bytes& _stream;
    std::size_t _chunk;
    std::size_t _fed = 0;
    std::size_t _consumed = 0;
};

}  // namespace ondavel::bench
