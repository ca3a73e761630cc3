// Draws one scene three ways (the engine, raw GL, SDL_Renderer) and delivers one stream of game-server pushes two
// ways (through the session, by protobuf alone), prints how ours compare, and writes the ratios to a JSON file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/bare_protobuf_pushes.h"
#include "bench/gl_window.h"
#include "bench/push_stream.h"
#include "bench/raw_gl_sprites.h"
#include "bench/scene_sprites.h"
#include "bench/sdl_renderer_sprites.h"
#include "bench/session_pushes.h"
#include "bench/sprite_scene.h"

namespace ondavel::bench {
namespace {

constexpr const char* kUsage = R"(Usage: ondavel_bench [--out FILE] [--benchmark_...]

Draws a full-screen background and 300 rotated, blended sprites, whole frames at a time, with the engine, with
raw GL and with SDL_Renderer, offscreen; and delivers 10,000 fishing-room pushes through the game-server session
against parsing their bodies with protobuf alone. Prints each ratio of times and writes them to FILE as JSON
(default build/bench.json). Google Benchmark's own --benchmark_... flags are accepted.
)";

// Collects each benchmark's frame times while the console reporter prints them.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
    // The median of the repetitions, in the reporter's unit.
    double median(const std::string& name) const {
        auto it = times.find(name);
        if (it == times.end() || it->second.empty()) return 0;
        auto values = it->second;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    std::map<std::string, std::vector<double>> times;
};

struct Ratio {
    const char* name;
    const char* ours;
    const char* theirs;
    double limit;
};

constexpr Ratio kRatios[] = {
    {"sprites_vs_raw_gl", "scene_sprites", "raw_gl_sprites", 1.10},
    {"sprites_vs_sdl_renderer", "scene_sprites", "sdl_renderer_sprites", 0.95},
    {"mixed_sprites_vs_sdl_renderer", "scene_mixed_sprites", "sdl_renderer_mixed_sprites", 0.5},
    {"session_vs_bare_protobuf", "session_pushes", "bare_protobuf_pushes", 2.0},
};

template <class Contender>
void frames(benchmark::State& state, Contender& contender) {
    for (auto _ : state) contender.drawFrame();
}

bool writeJson(const std::string& path, const std::map<std::string, double>& values) {
    std::string text = "{";
    for (const auto& [name, value] : values)
        text += fmt::format("{}\n  \"{}\": {:.4f}", text.size() > 1 ? "," : "", name, value);
    text += "\n}\n";
    std::error_code ignored;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial);
        out << text;
        if (!out) return false;
    }
    std::error_code failure;
    std::filesystem::rename(partial, path, failure);
    return !failure;
}

int run(int argc, char** argv) {
    std::string out = "build/bench.json";
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg.rfind("--out=", 0) == 0) {
            out = arg.substr(6);
        } else {
            rest.push_back(argv[i]);
        }
    }
    // The contenders take turns, so that a drift of the machine's speed falls on all of them alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=5";
    rest.insert(rest.begin() + 1, {interleave.data(), repetitions.data()});
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;

    const PushStream stream = makePushStream();
    SessionPushes session(stream);
    BareProtobufPushes bare(stream);
    if (session.deliverAll() != bare.parseAll()) {
        std::fprintf(stderr, "ondavel_bench: the session and protobuf disagree about the pushes\n");
        return 1;
    }

    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "ondavel_bench: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        GlWindow window(kWidth, kHeight);
        RawGlSprites raw(window);
        SceneSprites scene(window, false);
        SceneSprites mixedScene(window, true);
        SdlRendererSprites sdl(false);
        SdlRendererSprites mixedSdl(true);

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

        auto addPasses = [](const char* name, auto pass) {
            benchmark::RegisterBenchmark(name,
                                         [pass](benchmark::State& s) {
                                             for (auto _ : s) benchmark::DoNotOptimize(pass());
                                         })
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5);
        };
        addPasses("session_pushes", [&session] { return session.deliverAll(); });
        addPasses("bare_protobuf_pushes", [&bare] { return bare.parseAll(); });

        Collector collector;
        benchmark::RunSpecifiedBenchmarks(&collector);
        std::map<std::string, double> results;
        for (const auto& [name, times] : collector.times) results[name + "_ms"] = collector.median(name);
        std::printf("\n");
        for (const Ratio& ratio : kRatios) {
            const double ours = collector.median(ratio.ours);
            const double theirs = collector.median(ratio.theirs);
            if (ours <= 0 || theirs <= 0) continue;
            const double value = ours / theirs;
            results[ratio.name] = value;
            std::printf("%-32s %.3f  (at most %.2f%s)\n", ratio.name, value, ratio.limit,
                        value <= ratio.limit ? "" : ", exceeded");
        }
        std::printf("draw calls: scene %d, mixed scene %d\n", scene.stats().drawCalls, mixedScene.stats().drawCalls);
        if (!writeJson(out, results)) {
            std::fprintf(stderr, "ondavel_bench: cannot write %s\n", out.c_str());
            status = 1;
        }
    }
    SDL_Quit();
    return status;
}

}  // namespace
}  // namespace ondavel::bench

int main(int argc, char** argv) {
    return ondavel::bench::run(argc, argv);
}
