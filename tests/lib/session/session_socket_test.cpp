// A session over a real loopback socket, with the test as the server.
#include <chrono>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "session_fixture.h"

namespace ondavel::test {
namespace {

// A non-blocking listening socket on 127.0.0.1 and the one connection it accepts.
class LoopbackServer {
public:
    LoopbackServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(_socket, 1) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        _port = ntohs(address.sin_port);
    }
    ~LoopbackServer() {
        hangUp();
        if (_socket >= 0) ::close(_socket);
    }

    uint16_t port() const { return _port; }
    // Accepts the client, and collects what it sent.
    void serve() {
        if (_peer < 0) _peer = ::accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK);
        if (_peer < 0) return;
        uint8_t buffer[4096];
        ssize_t got = ::recv(_peer, buffer, sizeof buffer, 0);
        if (got > 0) received.insert(received.end(), buffer, buffer + got);
    }
    void say(const Bytes& bytes) {
        ASSERT_EQ(::send(_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }
    void hangUp() {
        if (_peer >= 0) ::close(_peer);
        _peer = -1;
    }

    Bytes received;

private:
    int _socket = -1;
    int _peer = -1;
    uint16_t _port = 0;
};

}  // namespace

class SessionSocketTest : public SessionTest {
protected:
    // Steps frames, serving between them, until `done` holds. The loopback answers within microseconds; the bound
    // only keeps a broken session from hanging the run.
    bool until(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            server.serve();
            if (done()) return true;
            frame();
            std::this_thread::yield();
        }
        return false;
    }

    LoopbackServer server;
};

TEST_F(SessionSocketTest, LogsInPushesAndHearsTheServerHangUp) {
    ASSERT_NE(server.port(), 0) << "cannot listen on the loopback here";
    Session tcp;
    tcp.registerAllProtos("pb/", catalogue);
    std::optional<ConnectResult> connected;
    tcp.connect("127.0.0.1", server.port(), owner, [&](ConnectResult result) { connected = result; });
    ASSERT_TRUE(until([&] { return connected.has_value(); }));
    ASSERT_EQ(*connected, ConnectResult::connected);

    std::optional<RequestResult<auth::LoginResponse>> login;
    auth::LoginRequest body;
    body.set_uid("ann");
    tcp.request(owner, Msg::login, body, [&](const auto& result) { login = result; });
    ASSERT_TRUE(until([&] { return takeRequests(server.received).size() == 1; }));

    std::vector<int32_t> leaves;
    tcp.addEventListener(owner, Msg::onLeave, [&](const auto& event) { leaves.push_back(event.data.value_or(0)); });
    auth::LoginResponse role;
    role.set_role_id(123);
    server.say(pushFrame(0x0282, {0, 0, 0, 4}) + replyFrame(0x0101, 1, 0, bytesOf(role)));
    ASSERT_TRUE(until([&] { return login.has_value(); }));
    EXPECT_EQ(login->data->role_id(), 123);
    EXPECT_EQ(leaves, std::vector<int32_t>{4});

    std::vector<SessionEvent> heard;
    for (SessionEvent event : {SessionEvent::close, SessionEvent::closed})
        tcp.addEventListener(owner, event, [&heard, event] { heard.push_back(event); });
    server.hangUp();
    ASSERT_TRUE(until([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<SessionEvent>{SessionEvent::close, SessionEvent::closed}));
    EXPECT_FALSE(tcp.isConnected());
}

}  // namespace ondavel::test
