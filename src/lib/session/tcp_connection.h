/*
 * Declares the TCP-backed connection, which owns its stream through a pointer, so that including
 * code needs no engine socket header.
 */
#pragma once

#include <memory>

#include "lib/session/connection.h"

namespace ondavel {

class TcpStream;

// A Connection over the engine's TCP stream.
class TcpConnection final : public Connection {
public:
    TcpConnection();
    // Defined in the source file, since deleting the stream needs TcpStream's full type.
    ~TcpConnection() override;

    void connect(std::string_view host, uint16_t port) override;
    void poll() override;
    bool send(ByteView bytes) override;
    void close() override;
    State state() const override;
    std::string failure() const override;
    std::span<const uint8_t> input() const override;
    void consume(std::size_t count) override;

private:
    std::unique_ptr<TcpStream> _stream;
};

}  // namespace ondavel
