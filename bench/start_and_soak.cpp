/*
 * Runs the two long measurements one after the other, prints their figures beside their bounds and
 * stores them by name in the caller's map. Each measurement catches its own exceptions and turns
 * them into a line on the standard error and a false result. A bound that is exceeded only shows
 * in the printed text; it does not make the result false.
 */
#include "bench/start_and_soak.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "bench/soak_bench.h"
#include "bench/start_bench.h"
#include "engine/core/log.h"
#include "engine/io/program_folder.h"

namespace ondavel::bench {
namespace {

constexpr int kStartRuns = 7;
constexpr double kSoakMinutes = 60;
// Samples come at the ends of five-minute rounds, so growth is counted from about the first
// round's end, once the early loading is behind.
constexpr double kSoakFrom = 5;
constexpr double kSoakRound = 5;
// In milliseconds, against the median; the growth bound below is in percent.
constexpr double kStartBound = 500;
constexpr double kGrowthBound = 5;

double loadAverage() {
    double load[1] = {0};
    // getloadavg returns how many averages it filled in, or -1; anything but 1 is reported as a
    // load of 0.
    return ::getloadavg(load, 1) == 1 ? load[0] : 0;
}

void printBound(const char* name, double value, double limit) {
    std::printf("%-32s %.3f  (at most %.1f%s)\n", name, value, limit, value <= limit ? "" : ", exceeded");
}

bool measureStart(std::map<std::string, double>& results) {
    try {
        // Read before the runs, so that the figure shows how busy the machine already was and not
        // the load the runs add.
        const double load = loadAverage();
        // Qualified because the plain name would find the one-argument function here, which hides
        // the namespace's own.
        const StartFigures start = bench::measureStart(programFolder(), kStartRuns);
        std::printf("\nstart to the drawn login screen, the splash's second taken off, %zu runs (load average %.1f):",
                    start.runsMs.size(), load);
        for (double ms : start.runsMs) std::printf(" %.0f", ms);
        std::printf(" ms\n");
        // Stored only after the measurement has returned, so a failed one adds no figures to the
        // map.
        results["start_to_login_ms"] = start.medianMs;
        results["start_to_login_worst_ms"] = start.worstMs;
        printBound("start_to_login_ms", start.medianMs, kStartBound);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ondavel_bench: the start: %s\n", e.what());
        return false;
    }
}

bool measureSoak(std::map<std::string, double>& results) {
    // The log lines of an hour's play would time the terminal.
    const LogLevel threshold = Log::threshold();
    Log::setThreshold(LogLevel::warning);
    bool measured = true;
    try {
        const double load = loadAverage();
        // The bench is a temporary: its client and server are gone before the first figure is
        // printed. It takes the package root, the parent of the folder the programs lie in.
        SoakFigures soak = SoakBench(programFolder().parent_path()).run(kSoakMinutes, kSoakFrom, kSoakRound);
        std::printf("\nsoak: %d rounds, %d windows opened and closed, %d room changes (load average %.1f)\n",
                    soak.rounds, soak.windowsOpened, soak.roomChanges, load);
        for (const SoakSample& s : soak.samples)
            std::printf(
                "  minute %5.1f: rss %.1f MB, %zu nodes, textures %.1f MB; GL: %zu textures of %.1f MB, %d "
                "programs\n",
                s.minute, s.rssMb, s.nodes, s.textureMb, s.glTextures, s.glTextureMb, s.glPrograms);
        results["soak_rss_growth_percent"] = soak.rssGrowthPercent;
        results["soak_rss_mb_start"] = soak.start.rssMb;
        results["soak_rss_mb_end"] = soak.end.rssMb;
        results["soak_nodes_start"] = static_cast<double>(soak.start.nodes);
        results["soak_nodes_end"] = static_cast<double>(soak.end.nodes);
        printBound("soak_rss_growth_percent", soak.rssGrowthPercent, kGrowthBound);
        std::printf("%-32s %zu -> %zu%s\n", "soak_nodes", soak.start.nodes, soak.end.nodes,
                    soak.start.nodes == soak.end.nodes ? "" : ", not flat");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ondavel_bench: the soak: %s\n", e.what());
        measured = false;
    }
    // Reached after a failure too, since the catch above does not return; otherwise the raised
    // threshold would outlast the soak.
    Log::setThreshold(threshold);
    return measured;
}

}  // namespace

bool measureStartAndSoak(std::map<std::string, double>& results) {
    const bool started = measureStart(results);
    // The soak stands on the left of `&&` so that it is played even when the start could not be
    // measured.
    return measureSoak(results) && started;
}

}  // namespace ondavel::bench
