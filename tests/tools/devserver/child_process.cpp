/*
 * Starts a program with its standard output tied to a pipe, and hands that output on in lines.
 * Bytes read from the pipe gather in _pending until a line is complete, so one read may serve
 * several calls. _pid and _ended together decide whether there is still a process to signal or
 * wait for.
 */
#include "child_process.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/real_wait.h"

extern char** environ;

namespace ondavel::test {
namespace {

// A program under test that says nothing for this long is taken as hung.
constexpr int silenceLimitMs = std::chrono::duration_cast<std::chrono::milliseconds>(test::HANG_GUARD).count();

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& errorFile) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 lacks the close-on-exec flag, so the child keeps its standard output
    // but neither original pipe end. A child still holding a write end would delay the end of
    // output.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must be complete before this loop and stay
    // alive until the spawn.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    _output = pipe[0];
}

ChildProcess::~ChildProcess() {
    if (_pid > 0 && !_ended) {
        terminate();
        wait();
    }
    if (_output >= 0) ::close(_output);
}

std::optional<std::string> ChildProcess::readLine() {
    while (true) {
        auto end = _pending.find('\n');
        if (end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        pollfd ready{_output, POLLIN, 0};
        if (::poll(&ready, 1, silenceLimitMs) <= 0) return std::nullopt;
        char buffer[4096];
        ssize_t got = ::read(_output, buffer, sizeof buffer);
        // At the end of output, text without a final newline stays in _pending, where readAll
        // picks it up.
        if (got <= 0) return std::nullopt;
        _pending.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string ChildProcess::readAll() {
    std::string all;
    while (auto line = readLine()) all += *line + "\n";
    return all + std::exchange(_pending, {});
}

void ChildProcess::terminate() {
    if (_pid > 0 && !_ended) ::kill(_pid, SIGTERM);
}

std::optional<int> ChildProcess::wait() {
    if (_pid <= 0 || _ended) return std::nullopt;
    int status = 0;
    if (::waitpid(_pid, &status, 0) != _pid) return std::nullopt;
    // Set even when a signal ended the program: the process is reaped, and its id may by now
    // belong to another.
    _ended = true;
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace ondavel::test
