#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ondavel::test {

// A bare TCP server on 127.0.0.1 that the test drives by hand, for replies no proper server would give: silence,
// a trickle, a reply cut short. Everything is non-blocking, so that the test moves it between frames.
class RawServer {
public:
    // `listening` connections are taken in by the system and wait for accept(); `refusing` ones are refused.
    enum class Mode { listening, refusing };

    explicit RawServer(Mode mode = Mode::listening);
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    std::string url(std::string_view path) const;
    // Takes the next connection in; true once there is one.
    bool accept();
    // Reads what has arrived; true once the request's head is complete.
    bool readRequest();
    const std::string& request() const { return _request; }
    void write(std::string_view data);
    // Closes the accepted connection.
    void hangUp();

private:
    int _socket = -1;
    int _peer = -1;
    std::uint16_t _port = 0;
    std::string _request;
};

}  // namespace ondavel::test
