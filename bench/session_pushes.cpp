/*
 * Sets up a real Session over a canned connection and runs it on a clock moved by hand, so no real
 * time has to pass between frames. The constructor writes the message descriptors to disk,
 * registers them, connects and adds the listeners; after that deliverAll can replay the stream as
 * often as wanted. The listeners share `_sum`, which each replay starts again from zero.
 */
#include "bench/session_pushes.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <unistd.h>

#include "bench/fed_connection.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/session/catalogue.h"
#include "lib/session/session.h"
#include "proto/catch_fish.pb.h"

namespace ondavel::bench {
namespace {

// What one poll of a socket brings from a busy server.
constexpr std::size_t kReadSize = 16 * 1024;
constexpr double kFrame = 1.0 / 60;

}  // namespace

// The process id in the directory's name keeps benchmarks running at the same time out of each
// other's files.
SessionPushes::SessionPushes(const PushStream& stream)
    : _descriptors(std::filesystem::temp_directory_path() / fmt::format("ondavel-bench-{}", ::getpid())),
      _clock(std::make_shared<ManualClock>()),
      _engine(std::make_unique<Engine>(EngineOptions{.clock = _clock})) {
    google::protobuf::FileDescriptorSet set;
    catch_fish::FireInfo::descriptor()->file()->CopyTo(set.add_file());
    std::filesystem::create_directories(_descriptors / "pb");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // registerAllProtos needs it.
    std::ofstream(_descriptors / "pb" / "catch_fish.pb", std::ios::binary) << set.SerializeAsString();
    _engine->files().addSearchPath(_descriptors);

    Catalogue catalogue;
    catalogue.addFile("catch_fish.pb");
    catalogue.add(kOnFire, "catch_fish", "onFire");
    catalogue.add(kOnFishBorn, "catch_fish", "onFishBorn");
    auto connection = std::make_unique<FedConnection>(stream.frames, kReadSize);
    // The pointer is taken before ownership moves to the session; it is valid only while
    // `_session` lives.
    _connection = connection.get();
    _session = std::make_unique<Session>(std::move(connection));
    _session->registerAllProtos("pb/", catalogue);
    _session->connect("bench", 7000, _owner, [](ConnectResult) {});
    _clock->advance(kFrame);
    _engine->step(kFrame);
    // The connect callback ignores its result, so this check after a single engine step is what
    // catches a failure.
    if (!_session->isConnected()) throw std::runtime_error("the benchmark's session did not connect");
    _session->addEventListener(_owner, kOnFire, [this](const ServerEvent<catch_fish::FireInfo>& event) {
        if (event.data) _sum += event.data->role_id();
    });
    _session->addEventListener(_owner, kOnFishBorn, [this](const ServerEvent<catch_fish::FishInfo>& event) {
        if (event.data) _sum += event.data->object_id();
    });
}

SessionPushes::~SessionPushes() {
    _session.reset();
    _engine.reset();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_descriptors, ignored);
}

int64_t SessionPushes::deliverAll() {
    _sum = 0;
    _connection->rewind();
    while (!_connection->drained()) {
        // The clock moves by the same amount as the step, keeping the engine's time and its frames
        // together.
        _clock->advance(kFrame);
        _engine->step(kFrame);
    }
    return _sum;
}

}  // namespace ondavel::bench
