#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/push_stream.h"
#include "engine/core/lifetime.h"

namespace ondavel {
class Engine;
class ManualClock;
class Session;
}  // namespace ondavel

namespace ondavel::bench {

class FedConnection;

// The push stream through a connected Session: read from the connection a socket read at a time, framed, decoded
// and handed to one listener per message, frame by frame of the engine.
class SessionPushes {
public:
    explicit SessionPushes(const PushStream& stream);
    ~SessionPushes();
    SessionPushes(const SessionPushes&) = delete;
    SessionPushes& operator=(const SessionPushes&) = delete;

    // Delivers the whole stream once; returns what the listeners summed, so that no work can be left out.
    int64_t deliverAll();

private:
    std::filesystem::path _descriptors;
    std::shared_ptr<ManualClock> _clock;
    std::unique_ptr<Engine> _engine;
    FedConnection* _connection = nullptr;
    std::unique_ptr<Session> _session;
    Lifetime _owner;
    int64_t _sum = 0;
};

}  // namespace ondavel::bench
