#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace ondavel::test {

// A program run by a test, with its standard output read line by line (and its standard error in `errorFile`, when
// one is given). Ended with SIGTERM when dropped.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& errorFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return _pid > 0; }
    // The next line it prints, without its line end; none once it has closed its output or after 20 s of silence.
    std::optional<std::string> readLine();
    // Everything it prints until it closes its output.
    std::string readAll();
    // Sends SIGTERM.
    void terminate();
    // Waits for it to end: its exit code, or none when a signal ended it.
    std::optional<int> wait();

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _pending;
    bool _ended = false;
};

}  // namespace ondavel::test
