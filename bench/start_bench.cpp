/*
 * Measures how long the game takes to reach its login screen by running it as a child process and
 * watching its standard output. One local server is started first and serves all the runs; each
 * run then gets its own data folder and its own game process, which is stopped before the next
 * begins. The child's output arrives through a pipe that is polled against a deadline, and its
 * errors go to a log file in the work folder. The offscreen drivers are set in this process's
 * environment, which the children inherit.
 */
#include "bench/start_bench.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/views/start_view/start_view.h"

// Handed to posix_spawn, which is how the driver settings made in measureStart reach the children.
extern char** environ;

namespace ondavel::bench {
namespace {

using Steady = std::chrono::steady_clock;

constexpr auto kReadyLimit = std::chrono::seconds(30);
constexpr auto kDrawnLimit = std::chrono::seconds(60);
constexpr auto kExitLimit = std::chrono::seconds(10);

// A child program with its standard output on a pipe; stopped (TERM, then KILL) and reaped when it goes.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::filesystem::path& errorLog) {
        int pipeEnds[2];
        // Close-on-exec keeps both ends out of the children; the copy that adddup2 makes on the
        // standard output does not carry the flag and stays open.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
        _out = pipeEnds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        // posix_spawn wants non-const pointers but does not write through them; `args` outlives
        // the call, so they stay valid.
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        // Taken before the spawn, so that creating the process counts towards the start.
        started = Steady::now();
        const int failure = ::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        // posix_spawn returns its error number instead of setting errno. The destructor does not
        // run when a constructor throws, so the read end is closed by hand here.
        if (failure != 0) {
            ::close(_out);
            throw std::runtime_error(fmt::format("cannot start {}: {}", args[0], std::strerror(failure)));
        }
    }
    ~Child() {
        ::kill(_pid, SIGTERM);
        const auto limit = Steady::now() + kExitLimit;
        int status = 0;
        // With WNOHANG, 0 means that the child is still running. It is asked again every 10 ms,
        // and killed once the limit has passed.
        while (::waitpid(_pid, &status, WNOHANG) == 0) {
            if (Steady::now() > limit) {
                ::kill(_pid, SIGKILL);
                ::waitpid(_pid, &status, 0);
                break;
            }
            ::usleep(10'000);
        }
        ::close(_out);
    }
    // A copy would signal and reap the same process and close the same descriptor a second time.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Reads the output until a whole line equals `line`; the moment it came, or none once the program has ended
    // its output or `limit` has passed.
    std::optional<Steady::time_point> awaitLine(const std::string& line, Steady::duration limit) {
        const auto end = Steady::now() + limit;
        for (;;) {
            // Whole lines already held are used up before waiting for more. From "ready\nlog" the
            // first line is taken and "log" stays until its line end arrives.
            for (std::size_t eol; (eol = _buffer.find('\n')) != std::string::npos;) {
                const bool found = _buffer.compare(0, eol, line) == 0 && eol == line.size();
                _buffer.erase(0, eol + 1);
                if (found) return Steady::now();
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Steady::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd watch{.fd = _out, .events = POLLIN, .revents = 0};
            // A timeout or an interrupted wait goes round again, and the check of the time left
            // decides whether to give up.
            if (::poll(&watch, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[512];
            const ssize_t got = ::read(_out, chunk, sizeof chunk);
            // 0 is the end of the output. It can be seen because the constructor closed this
            // process's copy of the write end; with that open, the read would wait on.
            if (got <= 0) return std::nullopt;
            _buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    Steady::time_point started;

private:
    pid_t _pid = -1;
    int _out = -1;
    // Kept between calls, so text that came in behind a matched line is there for the next
    // awaitLine.
    std::string _buffer;
};

}  // namespace

StartFigures measureStart(const std::filesystem::path& binFolder, int runs) {
    // The process id keeps two benches running at once apart; a folder left under the same id is
    // cleared first.
    const auto work = std::filesystem::temp_directory_path() / fmt::format("ondavel-start-bench-{}", ::getpid());
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    StartFigures figures;
    // On a failure the folder stays: its logs say why.
    const auto settings = work / "global.json";
    // Declared before the loop, so it outlives each game and is stopped when the function returns
    // or throws. The work folder starts empty, so the settings file copied below has to be written
    // by the server before it says "ready".
    Child server({(binFolder / "ondavel-devserver").string(), "--settings", settings.string()}, work / "devserver.log");
    if (!server.awaitLine("ready", kReadyLimit)) throw std::runtime_error("the local server did not start");
    for (int run = 0; run < runs; ++run) {
        // A fresh folder, as on a first start: nothing cached, nothing remembered.
        const auto data = work / fmt::format("run{}", run);
        std::filesystem::create_directories(data / "fish" / "res");
        std::filesystem::copy_file(settings, data / "fish" / "res" / "global.json");
        Child game({(binFolder / "ondavel").string(), "--data-dir", data.string(), "--tell-login-drawn"},
                   data / "ondavel.log");
        const auto drawn = game.awaitLine("login drawn", kDrawnLimit);
        if (!drawn)
            throw std::runtime_error(
                fmt::format("the game did not draw the login screen; see {}", (data / "ondavel.log").string()));
        const double ms = std::chrono::duration<double, std::milli>(*drawn - game.started).count();
        // The splash is a fixed wait in seconds, turned into milliseconds here.
        figures.runsMs.push_back(ms - StartView::SPLASH_SECONDS * 1000);
    }
    // The server is still running at this point, and a folder that cannot be removed should not
    // cost the figures already taken.
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
    // Sorted in a copy, so that `runsMs` keeps the order of the runs.
    std::vector<double> sorted = figures.runsMs;
    std::sort(sorted.begin(), sorted.end());
    // Seven runs give index 3, the middle one; an even count gives the upper of the two middle
    // ones. `runs` must be at least 1, as both figures read an element.
    figures.medianMs = sorted[sorted.size() / 2];
    figures.worstMs = sorted.back();
    return figures;
}

}  // namespace ondavel::bench
