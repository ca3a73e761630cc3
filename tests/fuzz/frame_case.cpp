#include "fuzz/frame_case.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/session/scripted_connection.h"
#include "lib/session/session.h"
#include "lib/session/test_protocol.h"

namespace ondavel::test {
namespace {

// Pieces the input arrives in, in turn.
constexpr std::array<std::size_t, 5> pieces{1, 3, 16, 64, 1024};
// Frames stepped after the input has arrived, a second each, so that waiting requests expire.
constexpr int quietSeconds = 8;
constexpr double expireInterval = 3;

// The descriptor files of the test protocol, written once and removed when the program ends.
class Descriptors {
public:
    Descriptors() : _root(std::filesystem::temp_directory_path() / fmt::format("ondavel-frame-fuzz-{}", ::getpid())) {
        writeTestDescriptors(_root);
    }
    ~Descriptors() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    Descriptors(const Descriptors&) = delete;
    Descriptors& operator=(const Descriptors&) = delete;

    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
};

const Descriptors& descriptors() {
    static const Descriptors files;
    return files;
}

// What the handlers saw and did, kept outside them, as the session copies a handler before it runs it.
struct Seen {
    int64_t sum = 0;
    bool fireFrozen = false;
};

// Sends one request of every reply shape; their ids run from 1 in this order.
void askEverything(Session& session, const Lifetime& owner, Seen& seen) {
    auto count = [&seen](const auto& result) { seen.sum += result.data.has_value() + result.errorCode; };
    session.request(owner, Msg::login, auth::LoginRequest{}, count);
    session.request(owner, Msg::serverTime, count);
    session.request(owner, Msg::plain, count);
    session.request(owner, Msg::small, int8_t{1}, count);
    session.request(owner, Msg::number, 2, [&session, &owner, count](const RequestResult<int32_t>& result) {
        count(result);
        // A callback that asks again, as controllers do.
        if (result.data == 3) session.request(owner, Msg::plain, [](const auto&) {});
    });
    session.request(owner, Msg::big, int64_t{3}, count);
}

void listen(std::unique_ptr<Session>& session, const Lifetime& owner, Seen& seen) {
    session->addEventListener(owner, Msg::onFire, [&seen](const ServerEvent<catch_fish::FireInfo>& event) {
        if (event.data) seen.sum += event.data->role_id();
    });
    // What a leave says is what the listener does to the session.
    session->addEventListener(owner, Msg::onLeave, [&session](const ServerEvent<int32_t>& event) {
        switch (event.data.value_or(0)) {
            case 1: return session->reset();
            case 2: return session->close();
            case 3: return session.reset();
            default: return;
        }
    });
    // A bell holds the fire pushes, keeping the last, or lets them go.
    session->addEventListener(owner, Msg::onBell, [&session, &seen](const ServerEvent<NoBody>&) {
        if (seen.fireFrozen)
            session->unfreezeEvent(Msg::onFire);
        else
            session->freezeEvent(Msg::onFire, true);
        seen.fireFrozen = !seen.fireFrozen;
    });
    session->addEventListener(owner, SessionEvent::closed, [&seen] { ++seen.sum; });
}

}  // namespace

void runFrameCase(const uint8_t* data, std::size_t size) {
    auto clock = std::make_shared<ManualClock>();
    Engine engine({.clock = clock});
    engine.files().addSearchPath(descriptors().root());
    auto step = [&](double dt) {
        clock->advance(dt);
        engine.step(dt);
    };

    auto wire = std::make_shared<Wire>();
    auto session = std::make_unique<Session>(std::make_unique<ScriptedConnection>(wire));
    session->registerAllProtos("pb/", testCatalogue());
    Lifetime owner;
    Seen seen;
    session->connect("fuzz.test", 7000, owner, [](ConnectResult) {});
    step(Session::pollInterval);
    session->setExpireInterval(expireInterval);
    askEverything(*session, owner, seen);
    listen(session, owner, seen);

    std::size_t at = 0;
    for (std::size_t turn = 0; at < size && session; ++turn) {
        std::size_t piece = std::min(pieces[turn % pieces.size()], size - at);
        wire->say(Bytes(data + at, data + at + piece));
        at += piece;
        step(Session::pollInterval);
    }
    for (int second = 0; second < quietSeconds && session; ++second) step(1);
}

}  // namespace ondavel::test
