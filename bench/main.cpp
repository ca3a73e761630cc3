// Draws one scene three ways (the engine, raw GL, SDL_Renderer) and delivers one stream of game-server pushes two
// ways (through the session, by protobuf alone), prints how ours compare, then plays a busy fishing room and times its
// frames; writes the ratios and the room's figures to a JSON file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/bare_protobuf_pushes.h"
#include "bench/gl_window.h"
#include "bench/push_stream.h"
#include "bench/raw_gl_sprites.h"
#include "bench/room_bench.h"
#include "bench/scene_sprites.h"
#include "bench/sdl_renderer_sprites.h"
#include "bench/session_pushes.h"
#include "bench/sprite_scene.h"
#include "bench/start_and_soak.h"
#include "engine/core/log.h"
#include "engine/core/process_memory.h"
#include "engine/io/program_folder.h"
#include "engine/render/texture.h"

namespace ondavel::bench {
namespace {

constexpr const char* kUsage = R"(Usage: ondavel_bench [--out FILE] [--room-only] [--room-frames N] [--benchmark_...]

Draws a full-screen background and 300 rotated, blended sprites, whole frames at a time, with the engine, with
raw GL and with SDL_Renderer, offscreen; and delivers 10,000 fishing-room pushes through the game-server session
against parsing their bodies with protobuf alone. Prints each ratio of times.

Then plays the fishing room of the built package against the local server in this process, offscreen: the player on
automatic fire and three robots, 150 fish and 200 bullets, then four times as many, and prints the room's figures:
  room_update_ms_p99   99th percentile of a frame without its GL calls (session, model, controller, scene update,
                       hit tests, heads-up layer, batching), at 150 fish and 200 bullets
  room_frame_ms_p99    99th percentile of the whole frame with GL, the swap and the driver's finish
  room_draw_calls      the most GL draw calls of any measured frame
  room_rss_mb          resident memory after those frames
  room_update_growth   room_update_ms_p99 at 600 fish and 800 bullets over the same at 150 and 200

With --room-only it stops after the room; --room-frames measures N frames of each load instead of 3000 and 2000
(for a profiler: under valgrind --tool=callgrind --collect-atstart=no, the measured frames' update alone is counted).

Writes everything to FILE as JSON (default build/bench.json). Google Benchmark's own --benchmark_... flags are
accepted (--benchmark_filter='^$' runs the room alone).
)";

// Collects each benchmark's frame times while the console reporter prints them.
class Collector : public benchmark::ConsoleReporter {
public:
    // Prints the runs as usual, then keeps their times for `median`.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions on, the library also reports aggregate rows such as mean and deviation,
        // which would distort the median, so only plain iteration runs are kept. The key is the
        // bare function name, without suffixes such as "/real_time", so it matches the names in
        // `kRatios`.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
    // The median of the repetitions, in the reporter's unit.
    double median(const std::string& name) const {
        // Gives 0 for a benchmark that did not run, for example one filtered out; `run` takes that
        // as "no ratio".
        auto it = times.find(name);
        if (it == times.end() || it->second.empty()) return 0;
        // Sorts a copy, as the method is const. Five repetitions give index 2, the true middle;
        // four would also give index 2, the upper of the two middle values.
        auto values = it->second;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    std::map<std::string, std::vector<double>> times;
};

// A quotient of two medians, ours over theirs, with the highest value that counts as met. `ours`
// and `theirs` must equal names registered in `run`, or the ratio is left out.
struct Ratio {
    const char* name;
    const char* ours;
    const char* theirs;
    double limit;
};

// A limit below 1 asks ours to be faster: 0.5 means at most half the time of SDL_Renderer. Passing
// a limit only adds a word to the printed line; the exit status stays as it is.
constexpr Ratio kRatios[] = {
    {"sprites_vs_raw_gl", "scene_sprites", "raw_gl_sprites", 1.10},
    {"sprites_vs_sdl_renderer", "scene_sprites", "sdl_renderer_sprites", 0.95},
    {"mixed_sprites_vs_sdl_renderer", "scene_mixed_sprites", "sdl_renderer_mixed_sprites", 0.5},
    {"session_vs_bare_protobuf", "session_pushes", "bare_protobuf_pushes", 2.0},
};

// An upper limit for one room figure. `name` must be a key that `measureRoom` fills in, because
// the lookup there would insert a missing one as 0, and 0 passes every limit.
struct Bound {
    const char* name;
    double limit;
};

constexpr Bound kRoomBounds[] = {
    {"room_update_ms_p99", 1.0}, {"room_draw_calls", 80},     {"room_frame_ms_p99", 16.6},
    {"room_rss_mb", 400},        {"room_update_growth", 6.0},
};

// Frames played before measuring starts at each load. A smaller --room-frames lowers this too.
constexpr int kRoomWarmUp = 300;
constexpr int kRoomFrames = 3000;
constexpr int kBusyRoomFrames = 2000;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

// Plays the busy room and adds its figures to `results`.
void measureRoom(std::map<std::string, double>& results, int frames) {
    // The room's log lines would time the terminal, not the room.
    const LogLevel threshold = Log::threshold();
    // The old threshold is put back after the second measurement, before the figures are printed.
    Log::setThreshold(LogLevel::warning);
    // The package root is taken as the parent of the program's folder. The constructor also logs
    // in and enters the room, and throws if that fails, which `run` catches.
    RoomBench room(programFolder().parent_path());
    std::printf("\nfishing room on %s\n", room.renderer().c_str());
    // `frames` of 0 means the option was not given: 300 warm-up frames and 3000 measured. With 50
    // both are 50; with 1000 they are 300 and 1000.
    const RoomFigures normal =
        room.measure({.fish = 150, .bullets = 200}, std::min(kRoomWarmUp, frames > 0 ? frames : kRoomWarmUp),
                     frames > 0 ? frames : kRoomFrames);
    // Memory and textures are read between the two loads, so that these figures do not include
    // what the busy load adds.
    const double rss = static_cast<double>(residentMemoryBytes()) / kBytesPerMb;
    const double textures = static_cast<double>(Texture::liveBytes()) / kBytesPerMb;
    const auto textureCount = static_cast<double>(Texture::liveCount());
    const RoomFigures busy =
        room.measure({.fish = 600, .bullets = 800}, std::min(kRoomWarmUp, frames > 0 ? frames : kRoomWarmUp),
                     frames > 0 ? frames : kBusyRoomFrames);
    Log::setThreshold(threshold);
    for (const auto& [load, figures] : {std::pair{"", normal}, std::pair{"busy ", busy}})
        std::printf(
            "%s%d frames, on average %.0f fish and %.0f bullets in flight (p99 %zu): update p99 %.3f ms (median "
            "%.3f), frame p99 %.3f ms (median %.3f), draw calls at most %d (p99 %d)\n",
            load, figures.frames, figures.fish, figures.bullets, figures.bulletsP99, figures.updateMsP99,
            figures.updateMsMedian, figures.frameMsP99, figures.frameMsMedian, figures.drawCallsMax,
            figures.drawCallsP99);
    std::printf("the average frame fills %.2f megapixels (%.2f blended) with %.2f million texture reads\n",
                normal.fillMpix, normal.blendedMpix, normal.textureReadsM);
    std::printf("%.0f textures alive after the frames, %.1f MB of pixels, in %.1f MB resident\n", textureCount,
                textures, rss);
    results["room_update_ms_p99"] = normal.updateMsP99;
    results["room_update_ms_median"] = normal.updateMsMedian;
    results["room_frame_ms_p99"] = normal.frameMsP99;
    results["room_frame_ms_median"] = normal.frameMsMedian;
    results["room_draw_calls"] = normal.drawCallsMax;
    results["room_draw_calls_p99"] = normal.drawCallsP99;
    results["room_rss_mb"] = rss;
    results["room_texture_mb"] = textures;
    results["room_textures"] = textureCount;
    results["room_fill_mpix"] = normal.fillMpix;
    results["room_blended_mpix"] = normal.blendedMpix;
    results["room_texture_reads_m"] = normal.textureReadsM;
    results["room_fish"] = normal.fish;
    results["room_bullets"] = normal.bullets;
    results["room_bullets_p99"] = static_cast<double>(normal.bulletsP99);
    results["room_busy_update_ms_p99"] = busy.updateMsP99;
    results["room_busy_frame_ms_p99"] = busy.frameMsP99;
    results["room_busy_fish"] = busy.fish;
    results["room_busy_bullets"] = busy.bullets;
    results["room_busy_bullets_p99"] = static_cast<double>(busy.bulletsP99);
    // With 0.4 ms at the normal load and 1.2 ms at the busy one the growth is 3. A zero divisor
    // gives 0 instead of a division by zero.
    results["room_update_growth"] = normal.updateMsP99 > 0 ? busy.updateMsP99 / normal.updateMsP99 : 0;
    for (const Bound& bound : kRoomBounds) {
        const double value = results[bound.name];
        std::printf("%-32s %.3f  (at most %.1f%s)\n", bound.name, value, bound.limit,
                    value <= bound.limit ? "" : ", exceeded");
    }
}

// The loop body is the timed part, so one iteration is one whole frame of the contender.
template <class Contender>
void frames(benchmark::State& state, Contender& contender) {
    for (auto _ : state) contender.drawFrame();
}

// Writes to a neighbouring ".partial" file and renames it into place, so that a reader of `path`
// does not meet a half-written file. Keys come out in the map's sorted order.
bool writeJson(const std::string& path, const std::map<std::string, double>& values) {
    std::string text = "{";
    // The text is longer than the opening brace once an entry has been added, so every entry but
    // the first is preceded by a comma.
    for (const auto& [name, value] : values)
        text += fmt::format("{}\n  \"{}\": {:.4f}", text.size() > 1 ? "," : "", name, value);
    text += "\n}\n";
    std::error_code ignored;
    const auto folder = std::filesystem::path(path).parent_path();
    // An error here needs no handling of its own: without the folder the file cannot be opened,
    // and the stream check below returns false. A bare file name has an empty parent and needs no
    // folder.
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    const std::string partial = path + ".partial";
    {
        // The inner block closes the stream, which flushes it, before the rename.
        std::ofstream out(partial);
        out << text;
        if (!out) return false;
    }
    std::error_code failure;
    std::filesystem::rename(partial, path, failure);
    return !failure;
}

// Returns 0 on success or after the help text, 1 when a step fails and 2 for unknown arguments.
// Failures after the sprite and push benchmarks do not stop the run, so the results gathered so
// far still reach the file.
int run(int argc, char** argv) {
    std::string out = "build/bench.json";
    bool roomOnly = false;
    int roomFrames = 0;
    // Arguments not taken here are passed on to Google Benchmark, which expects the program's name
    // first.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // A value option standing last without its value matches no branch here. It goes into
        // `rest` and is then refused as unrecognized.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg.rfind("--out=", 0) == 0) {
            out = arg.substr(6);
        } else if (arg == "--room-only") {
            roomOnly = true;
        } else if (arg == "--room-frames" && i + 1 < argc) {
            // atoi gives 0 for text that is no number; raising it to 1 keeps 0 free to mean "not
            // given".
            roomFrames = std::max(1, std::atoi(argv[++i]));
        } else {
            rest.push_back(argv[i]);
        }
    }
    // The contenders take turns, so that a drift of the machine's speed falls on all of them alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Both flags are strings because Initialize takes mutable char pointers. They go in right
    // after the program's name, so the same flag given by the user comes later and wins.
    std::string repetitions = "--benchmark_repetitions=5";
    rest.insert(rest.begin() + 1, {interleave.data(), repetitions.data()});
    int count = static_cast<int>(rest.size());
    // Initialize removes the flags it knows and lowers `count`, so whatever is left beyond the
    // program's name is unknown.
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;

    // `bare` keeps a reference to the stream, so the stream has to outlive it.
    const PushStream stream = makePushStream();
    // Holds an engine of its own, which must be gone before the room's client starts.
    auto session = std::make_unique<SessionPushes>(stream);
    BareProtobufPushes bare(stream);
    // Checked once before any timing, since a ratio between two passes that read different
    // messages would mean nothing.
    if (session->deliverAll() != bare.parseAll()) {
        std::fprintf(stderr, "ondavel_bench: the session and protobuf disagree about the pushes\n");
        return 1;
    }

    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "ondavel_bench: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    std::map<std::string, double> results;
    {
        // The window is declared before the contenders that use its context, so it is destroyed
        // after them. The whole block ends before the room opens a window of its own.
        GlWindow window(kWidth, kHeight);
        RawGlSprites raw(window);
        SceneSprites scene(window, false);
        SceneSprites mixedScene(window, true);
        SdlRendererSprites sdl(false);
        SdlRendererSprites mixedSdl(true);

        // The registered function holds the contender by reference, so the benchmarks must run
        // inside this block. Wall time is used because waiting for the driver would not show up as
        // CPU time.
        auto add = [](const char* name, auto& contender) {
            benchmark::RegisterBenchmark(name, [&contender](benchmark::State& s) { frames(s, contender); })
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5);
        };
        add("raw_gl_sprites", raw);
        add("scene_sprites", scene);
        add("sdl_renderer_sprites", sdl);
        add("scene_mixed_sprites", mixedScene);
        add("sdl_renderer_mixed_sprites", mixedSdl);

        // `pass` is captured by copy, as the parameter is gone by the time the benchmarks run. The
        // lambdas handed in refer to `session` and `bare`, which live on.
        auto addPasses = [](const char* name, auto pass) {
            benchmark::RegisterBenchmark(name,
                                         [pass](benchmark::State& s) {
                                             // Using the sum keeps the compiler from dropping the
                                             // parse as unused work.
                                             for (auto _ : s) benchmark::DoNotOptimize(pass());
                                         })
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5);
        };
        addPasses("session_pushes", [&session] { return session->deliverAll(); });
        addPasses("bare_protobuf_pushes", [&bare] { return bare.parseAll(); });

        Collector collector;
        benchmark::RunSpecifiedBenchmarks(&collector);
        // Stores each median in milliseconds, under keys such as "scene_sprites_ms".
        for (const auto& [name, times] : collector.times) results[name + "_ms"] = collector.median(name);
        std::printf("\n");
        for (const Ratio& ratio : kRatios) {
            const double ours = collector.median(ratio.ours);
            const double theirs = collector.median(ratio.theirs);
            // A filter may have left out either side; then the ratio is neither printed nor
            // stored.
            if (ours <= 0 || theirs <= 0) continue;
            // For example, 2.1 ms against 2.0 ms gives 1.05, within a limit of 1.10.
            const double value = ours / theirs;
            results[ratio.name] = value;
            std::printf("%-32s %.3f  (at most %.2f%s)\n", ratio.name, value, ratio.limit,
                        value <= ratio.limit ? "" : ", exceeded");
        }
        std::printf("draw calls: scene %d, mixed scene %d\n", scene.stats().drawCalls, mixedScene.stats().drawCalls);
    }
    session.reset();
    try {
        measureRoom(results, roomFrames);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ondavel_bench: the fishing room: %s\n", e.what());
        status = 1;
    }
    // Skipped with --room-only. It adds to the same map, so it has to run before the file is
    // written.
    if (!roomOnly && !measureStartAndSoak(results)) status = 1;
    if (!writeJson(out, results)) {
        std::fprintf(stderr, "ondavel_bench: cannot write %s\n", out.c_str());
        status = 1;
    }
    SDL_Quit();
    return status;
}

}  // namespace
}  // namespace ondavel::bench

int main(int argc, char** argv) {
    return ondavel::bench::run(argc, argv);
}
