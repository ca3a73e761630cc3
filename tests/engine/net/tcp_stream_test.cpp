/*
 * Runs a TcpStream against a plain socket server in the same thread. Listener is the other end,
 * and pump() alternates between polling the stream and serving that end until a condition holds,
 * so neither side may block. The parameterised tests repeat for IPv4, IPv6 and a host name, and
 * follow the stream's states from connecting through open to closed or failed. Input stays in the
 * stream until consume() takes it, and output is queued by send() until the system accepts it.
 */
#include "engine/net/tcp_stream.h"

#include <cerrno>
#include <functional>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/real_wait.h"

namespace ondavel {
namespace {

using State = TcpStream::State;

// A listening socket on a loopback address and a free port, with the test's end of one accepted connection.
// Everything is non-blocking, so that the test moves both ends in one loop.
class Listener {
public:
    // The port is left at 0, which lets the system choose a free one; getsockname() reads the
    // choice back. If a step fails, _port stays 0 and ok() is false.
    explicit Listener(int family) {
        sockaddr_storage address{};
        socklen_t size = 0;
        if (family == AF_INET) {
            auto& v4 = reinterpret_cast<sockaddr_in&>(address);
            v4.sin_family = AF_INET;
            v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            size = sizeof v4;
        } else {
            auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
            v6.sin6_family = AF_INET6;
            v6.sin6_addr = in6addr_loopback;
            size = sizeof v6;
        }
        _socket = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(_socket, 4) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        _port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(address).sin_port
                                        : reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    }
    ~Listener() {
        closePeer();
        if (_socket >= 0) ::close(_socket);
    }

    bool ok() const { return _port != 0; }
    std::uint16_t port() const { return _port; }
    int peer() const { return _peer; }

    // Accepts the client once it knocks; true when there is one.
    bool accept() {
        // With nobody waiting accept4() gives -1, so the call can simply be repeated. A peer
        // already held is kept.
        if (_peer < 0) _peer = ::accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK);
        return _peer >= 0;
    }
    // Reads what has arrived, at most `limit` bytes; false once the client closed.
    bool read(std::string& into, std::size_t limit = 1 << 16) {
        char buffer[1 << 16];
        ssize_t got = ::recv(_peer, buffer, std::min(limit, sizeof buffer), 0);
        if (got > 0) into.append(buffer, static_cast<std::size_t>(got));
        // Only 0 means the end of the stream. A negative result, as when nothing has arrived yet,
        // counts as still open.
        return got != 0;
    }
    // Sends what the system takes of `data` from `at` on.
    void write(const std::string& data, std::size_t& at) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error result instead of a
        // SIGPIPE that would end the test program.
        ssize_t sent = ::send(_peer, data.data() + at, data.size() - at, MSG_NOSIGNAL);
        if (sent > 0) at += static_cast<std::size_t>(sent);
    }
    void closePeer() {
        if (_peer >= 0) ::close(_peer);
        // Lets accept() take another connection, and a second closePeer() do nothing.
        _peer = -1;
    }
    void closeListener() {
        ::close(_socket);
        // Keeps the destructor from closing the descriptor twice. port() still returns the old
        // number.
        _socket = -1;
    }

private:
    int _socket = -1;
    int _peer = -1;
    std::uint16_t _port = 0;
};

// Polls the stream, and runs `serve` for the other end, until `done` holds; false only when a broken stream
// would otherwise hang.
bool pump(TcpStream& stream, const std::function<bool()>& done, const std::function<void()>& serve = [] {}) {
    return test::waitUntil(done, [&] {
        stream.poll();
        serve();
    });
}

std::string text(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string pattern(std::size_t size) {
    std::string data(size, '\0');
    // i * 7 alone repeats after 256 bytes; i / 251 shifts each stretch, so misplaced blocks show.
    // Byte 0 is 0, while byte 256 is (1792 + 1) & 0xFF = 1.
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return data;
}

struct Loopback {
    int family;
    const char* host;
    const char* name;
};

// GoogleTest finds this by name and prints the host instead of the raw bytes of the struct.
void PrintTo(const Loopback& loopback, std::ostream* out) {
    *out << loopback.host;
}

class TcpStreamLoopback : public ::testing::TestWithParam<Loopback> {
protected:
    void SetUp() override {
        // A machine without IPv6, for example, skips its cases rather than failing them.
        if (!listener.ok()) GTEST_SKIP() << GetParam().host << " cannot listen here";
    }
    // Connects the stream and accepts it at the listener.
    void open() {
        stream.connect(GetParam().host, listener.port());
        ASSERT_EQ(stream.state(), State::connecting);
        // The system completes the handshake while the connection waits in the listener's queue,
        // so the stream can open before accept() is called.
        ASSERT_TRUE(pump(stream, [&] { return stream.state() != State::connecting && listener.accept(); }));
        ASSERT_EQ(stream.state(), State::open) << stream.failure();
    }

    Listener listener{GetParam().family};
    TcpStream stream;
};

// The name member becomes the suffix of each test name, where the dots and colons of an address
// are not allowed.
INSTANTIATE_TEST_SUITE_P(Families, TcpStreamLoopback,
                         ::testing::Values(Loopback{AF_INET, "127.0.0.1", "Ipv4"}, Loopback{AF_INET6, "::1", "Ipv6"},
                                           Loopback{AF_INET, "localhost", "HostName"}),
                         [](const ::testing::TestParamInfo<Loopback>& loopback) { return loopback.param.name; });

TEST_P(TcpStreamLoopback, ExchangesBytesBothWays) {
    stream.connect(GetParam().host, listener.port());
    // Queued while connecting, sent once open.
    ASSERT_TRUE(stream.send("hello"));
    std::string received;
    ASSERT_TRUE(pump(
        stream, [&] { return received == "hello"; },
        [&] {
            if (listener.accept()) listener.read(received);
        }));
    EXPECT_EQ(stream.state(), State::open);

    std::size_t at = 0;
    listener.write("world", at);
    ASSERT_TRUE(pump(stream, [&] { return stream.input().size() == 5; }));
    EXPECT_EQ(text(stream.input()), "world");
    stream.consume(2);
    EXPECT_EQ(text(stream.input()), "rld");
    // Consuming more than is there just empties the input.
    stream.consume(99);
    EXPECT_TRUE(stream.input().empty());
}

TEST_P(TcpStreamLoopback, MovesSeveralMegabytesEachWayInOrder) {
    open();
    // More than the system's socket buffers hold, so that it takes the output in parts.
    const std::string data = pattern(12 * 1024 * 1024 + 13);
    ASSERT_TRUE(stream.send(data));
    stream.poll();
    // Nobody reads at the other end yet, so one poll cannot get rid of all 12,582,925 bytes.
    EXPECT_GT(stream.pendingOutput(), 0U);
    std::string received;
    ASSERT_TRUE(pump(stream, [&] { return received.size() >= data.size(); }, [&] { listener.read(received); }));
    EXPECT_EQ(stream.pendingOutput(), 0U);
    EXPECT_TRUE(received == data);

    std::size_t sent = 0;
    std::string got;
    ASSERT_TRUE(pump(
        stream, [&] { return got.size() >= data.size(); },
        [&] {
            listener.write(data, sent);
            // Consuming less than has come leaves part of each read behind for the next.
            auto taken = stream.input().first(std::min<std::size_t>(stream.input().size(), 100'003));
            // Copied before consume(), as `taken` is only a view into the stream's input.
            got += text(taken);
            stream.consume(taken.size());
        }));
    EXPECT_TRUE(got == data);
    EXPECT_EQ(stream.state(), State::open);
}

TEST_P(TcpStreamLoopback, ThePeersCloseComesAfterItsLastBytes) {
    open();
    std::size_t at = 0;
    listener.write("bye", at);
    listener.closePeer();
    ASSERT_TRUE(pump(stream, [&] { return stream.state() != State::open; }));
    EXPECT_EQ(stream.state(), State::closed);
    EXPECT_EQ(text(stream.input()), "bye");
    EXPECT_FALSE(stream.send("late"));
}

TEST_P(TcpStreamLoopback, ClosingSendsWhatIsQueuedAndEndsTheConnection) {
    open();
    stream.send("last words");
    stream.close();
    // The state changes at once, while the queued bytes still reach the peer below.
    EXPECT_EQ(stream.state(), State::closed);
    EXPECT_FALSE(stream.send("more"));
    std::string received;
    bool open = true;
    ASSERT_TRUE(pump(stream, [&] { return !open; }, [&] { open = listener.read(received); }));
    EXPECT_EQ(received, "last words");
}

TEST_P(TcpStreamLoopback, ARefusedConnectionFails) {
    listener.closeListener();
    // The port number is remembered, but the listener on it is gone.
    stream.connect(GetParam().host, listener.port());
    stream.send("never sent");
    ASSERT_TRUE(pump(stream, [&] { return stream.state() != State::connecting; }));
    EXPECT_EQ(stream.state(), State::failed);
    EXPECT_NE(stream.failure().find("refused"), std::string::npos) << stream.failure();
    EXPECT_EQ(stream.pendingOutput(), 0U);
}

TEST_P(TcpStreamLoopback, ConnectingAgainStartsAfresh) {
    open();
    std::size_t at = 0;
    listener.write("old", at);
    ASSERT_TRUE(pump(stream, [&] { return !stream.input().empty(); }));
    listener.closePeer();
    // Called on a stream in use: the unread input is thrown away at once, before any poll.
    stream.connect(GetParam().host, listener.port());
    EXPECT_TRUE(stream.input().empty());
    ASSERT_TRUE(pump(stream, [&] { return stream.state() != State::connecting && listener.accept(); }));
    EXPECT_EQ(stream.state(), State::open);
}

TEST(TcpStream, AnUnknownHostFails) {
    TcpStream stream;
    // Not a valid host name, so the resolver refuses it without asking any server.
    stream.connect("no such host", 80);
    ASSERT_TRUE(pump(stream, [&] { return stream.state() != State::connecting; }));
    EXPECT_EQ(stream.state(), State::failed);
    EXPECT_NE(stream.failure().find("no such host"), std::string::npos);
}

// Each stream is destroyed right after connect(), without a poll. There is nothing to assert; a
// crash or a hang would be the failure.
TEST(TcpStream, DroppingAStreamMidLookupIsSafe) {
    for (int i = 0; i < 20; ++i) {
        TcpStream stream;
        stream.connect("localhost", 9);
    }
}

}  // namespace
}  // namespace ondavel
