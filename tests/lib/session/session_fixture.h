#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "frames.h"
#include "lib/session/request_view.h"
#include "lib/session/session.h"
#include "scripted_connection.h"
#include "support/paths.h"
#include "test_protocol.h"

namespace ondavel::test {

// Counts the spinner's calls.
class Spinner : public RequestView {
public:
    void show() override {
        ++shows;
        visible = true;
    }
    void hide() override {
        ++hides;
        visible = false;
    }
    const Lifetime& lifetime() const override { return _lifetime; }

    int shows = 0;
    int hides = 0;
    bool visible = false;

private:
    Lifetime _lifetime;
};

// An engine on a manual clock, the descriptor files on its search paths, and a session over a scripted wire.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        writeTestDescriptors(root);
        engine.files().addSearchPath(root);
        session->registerAllProtos("pb/", catalogue);
    }

    // One frame of `dt` seconds: the clock moves, then the timers run.
    void frame(double dt = Session::pollInterval) {
        clock->advance(dt);
        engine.step(dt);
    }
    void frames(int count, double dt = Session::pollInterval) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // Connects and clears what the attempt left.
    void connect() {
        session->connect("game.test", 7000, owner, [](ConnectResult) {});
        frame();
        ASSERT_TRUE(session->isConnected());
    }
    // The server says `bytes`, and the next poll reads them.
    void serve(const Bytes& bytes) {
        wire->say(bytes);
        frame();
    }
    std::vector<SentRequest> sent() { return takeRequests(wire->sent); }

    std::filesystem::path root = scratchDir();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{{.clock = clock}};
    Catalogue catalogue = testCatalogue();
    std::shared_ptr<Wire> wire = std::make_shared<Wire>();
    std::unique_ptr<Session> session = std::make_unique<Session>(std::make_unique<ScriptedConnection>(wire));
    Lifetime owner;
};

}  // namespace ondavel::test
