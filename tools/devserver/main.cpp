// ondavel-devserver: the local web API and game server that the client and the scripted player talk to.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <thread>

#include <CLI/CLI.hpp>

#include "devserver/dev_server.h"
#include "devserver/role_report.h"
#include "devserver/server_state.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace {

std::atomic<bool> stopRequested = false;

// More robots than this would be a typing slip.
constexpr int maxRobots = 100;

void requestStop(int) {
    stopRequested = true;
}

// The built res/ beside the program's bin/ folder.
std::filesystem::path resourceDir() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("res") : program.parent_path().parent_path() / "res";
}

int serve(int argc, char** argv) {
    using namespace ondavel;
    CLI::App app{
        "The local server for development: the web API and the game server on 127.0.0.1, with all state in "
        "memory. Writes the client's settings, prints \"ready\", and serves until it is stopped."};
    DevServerOptions options;
    std::filesystem::path updateDir;
    std::filesystem::path report;
    app.add_option("--settings", options.settingsFile, "Where to write the client's global.json")->required();
    app.add_option("--seed", options.seed, "Seeds the server's chance, so that a run can repeat itself");
    app.add_option("--robots", options.robots, "How many robots sit on the empty seats of each public room")
        ->check(CLI::Range(0, maxRobots));
    app.add_option("--update-dir", updateDir,
                   "A folder published as the hot update's new version, mirroring the client's storage folder");
    app.add_option("--report", report,
                   "Where to write every role's id, account and gold, as JSON, when the server is stopped");
    CLI11_PARSE(app, argc, argv);
    if (!updateDir.empty()) options.updateDir = updateDir;
    options.resourceDir = resourceDir();

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    SystemClock clock;
    try {
        DevServer server(std::move(options), clock);
        server.start();
        std::printf("ready\n");
        std::fflush(stdout);
        // Both servers answer only inside poll(); this pace keeps a loopback exchange within a frame.
        constexpr auto pollPause = std::chrono::milliseconds(2);
        while (!stopRequested) {
            server.poll();
            std::this_thread::sleep_for(pollPause);
        }
        logInfo("local server: stopped");
        if (!report.empty() && !writeRoleReport(server.state().roles(), report)) return 1;
    } catch (const std::exception& e) {
        logError("the local server cannot run: {}", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

// Setting the options up may throw too, before the server's own handler is in place.
int main(int argc, char** argv) {
    try {
        return serve(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ondavel-devserver: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "ondavel-devserver: stopped by an unknown error\n");
    }
    return 1;
}
