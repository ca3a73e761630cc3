#include "bench/room_bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <GLES2/gl2.h>
#include <fmt/format.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "app/views/catch_fish/catch_fish_view.h"
#include "bench/local_game.h"
#include "bench/quiet_script_host.h"
#include "bench/room_feed.h"
#include "bench/shot_planner.h"
#include "devserver/dev_server.h"
#include "devserver/fish_rooms.h"
#include "devserver/server_state.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace ondavel::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// The login road gets a fresh account into its first room well within this.
constexpr int kLoginFrames = 60 * 60;
// Frames after the room opens for the windows of the first entry to be closed and the board to fill.
constexpr int kSettleFrames = 120;
constexpr int kRobots = 3;
// The longest real time a frame waits for the local server to answer a web request on the standing clock.
constexpr auto kSettleLimit = std::chrono::milliseconds(250);

constexpr double kPixelsPerMegapixel = 1e6;

using Steady = std::chrono::steady_clock;

double millisecondsBetween(Steady::time_point from, Steady::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The nearest rank: the smallest value that at least `share` of the values do not exceed.
template <class T>
T percentile(std::vector<T> values, double share) {
    if (values.empty()) return T{};
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

std::shared_ptr<ManualClock> clockFromNow() {
    const SystemClock system;
    return std::make_shared<ManualClock>(system.epochMillis(), system.utcOffsetSeconds());
}

}  // namespace

RoomBench::RoomBench(const std::filesystem::path& packageRoot)
    : _game(std::make_unique<LocalGame>(packageRoot, "room", clockFromNow(), kRobots)) {
    if (const auto* name = glGetString(GL_RENDERER)) _glRenderer = reinterpret_cast<const char*>(name);
    enterRoom();
}

RoomBench::~RoomBench() {
    // The feed and the planner hold on to the server's room and the client's model.
    _feed.reset();
    _planner.reset();
}

void RoomBench::enterRoom() {
    ScriptRunner runner(Script::parse("login Bench01\n"), std::make_shared<QuietScriptHost>());
    for (int i = 0; i < kLoginFrames && !runner.finished(); ++i) frame(nullptr);
    if (!runner.finished()) throw std::runtime_error("the login did not reach a room");
    if (runner.failure()) throw std::runtime_error("the login failed: " + runner.failure()->message());
    for (int i = 0; i < kSettleFrames; ++i) frame(nullptr);
    const int32_t roleId = ctrls().get<RoleCtrl>().getModel().getRoleId();
    FishRoom* room = _game->server().state().rooms().roomOf(roleId);
    if (!room || !LocalGame::scene()) throw std::runtime_error("the login did not reach a room");
    if (room->seats().size() != FishRoom::SEAT_COUNT)
        throw std::runtime_error(fmt::format("the room has {} seats taken, not four", room->seats().size()));
    _planner = std::make_unique<ShotPlanner>();
    _feed = std::make_unique<RoomFeed>(*room, [this](int32_t shooter, double from, double to, Random& random) {
        return _planner->plan(ctrls().get<CatchFishCtrl>().getModel(), shooter, from, to, random);
    });
    ctrls().get<CatchFishCtrl>().getModel().setAutoFire(true);
}

RoomFigures RoomBench::measure(RoomLoad load, int warmUp, int frames) {
    _feed->fill(load.fish);
    for (int i = 0; i < warmUp; ++i) frame(&load);
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(frames));
    _counting = true;
    for (int i = 0; i < frames; ++i) samples.push_back(frame(&load));
    _counting = false;

    RoomFigures figures;
    std::vector<double> update;
    std::vector<double> whole;
    std::vector<int> calls;
    std::vector<std::size_t> bullets;
    for (const Sample& s : samples) {
        bullets.push_back(s.bullets);
        update.push_back(s.updateMs);
        whole.push_back(s.frameMs);
        calls.push_back(s.drawCalls);
        figures.fish += static_cast<double>(s.fish);
        figures.fillMpix += s.render.pixels / kPixelsPerMegapixel;
        figures.blendedMpix += s.render.blendedPixels / kPixelsPerMegapixel;
        figures.textureReadsM += s.render.textureReads / kPixelsPerMegapixel;
        figures.bullets += static_cast<double>(s.bullets);
    }
    figures.frames = frames;
    figures.fish /= std::max(frames, 1);
    figures.bullets /= std::max(frames, 1);
    for (double* mean : {&figures.fillMpix, &figures.blendedMpix, &figures.textureReadsM}) *mean /= std::max(frames, 1);
    figures.updateMsP99 = percentile(update, 0.99);
    figures.updateMsMedian = percentile(update, 0.5);
    figures.frameMsP99 = percentile(whole, 0.99);
    figures.frameMsMedian = percentile(whole, 0.5);
    figures.drawCallsP99 = percentile(calls, 0.99);
    figures.bulletsP99 = percentile(bullets, 0.99);
    figures.drawCallsMax = calls.empty() ? 0 : *std::max_element(calls.begin(), calls.end());
    return figures;
}

RoomBench::Sample RoomBench::frame(const RoomLoad* load) {
    // The server's share of the frame is not the client's: it runs before the clock starts.
    _game->settle(kSettleLimit);
    if (load && _feed) {
        if (const CatchFishView* board = LocalGame::scene()) _planner->look(*board);
        _feed->step(load->fish, load->bullets, shownBullets());
        _game->server().poll();
    }
    const auto start = Steady::now();
    // Under callgrind (--collect-atstart=no) the measured frames' update alone is counted, GL calls and all.
    if (_counting) CALLGRIND_TOGGLE_COLLECT;
    _game->step(kFrameSeconds);
    _game->render();
    if (_counting) CALLGRIND_TOGGLE_COLLECT;
    const auto drawn = Steady::now();
    _game->window().swap();
    glFinish();
    const auto end = Steady::now();
    const RenderStats stats = _game->renderer().stats();
    const CatchFishView* board = LocalGame::scene();
    return {.updateMs = millisecondsBetween(start, drawn) - stats.submitMs,
            .frameMs = millisecondsBetween(start, end),
            .drawCalls = stats.drawCalls,
            .render = stats,
            .fish = board ? board->fishCount() : 0,
            .bullets = board ? board->bullets().size() : 0};
}

std::size_t RoomBench::shownBullets() const {
    const CatchFishView* board = LocalGame::scene();
    std::size_t shown = board ? board->bullets().size() : 0;
    // The others' shots wait in the model to be shown one at a time.
    if (const RoomInfo* room = ctrls().get<CatchFishCtrl>().getModel().getRoomInfo())
        for (const auto& [roleId, player] : room->players) shown += player.fireInfos.size();
    return shown;
}

}  // namespace ondavel::bench
