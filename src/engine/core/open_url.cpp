#include "engine/core/open_url.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"

extern char** environ;

namespace ondavel {
namespace {

constexpr const char* opener = "xdg-open";

// RFC 3986: scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ':'.
bool hasScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (char c : url.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace

bool openUrl(std::string_view url) {
    if (!hasScheme(url) || url.find('\0') != std::string_view::npos) {
        // A URL may carry a token, so it stays out of the log.
        logWarning("not opening a link without a scheme");
        return false;
    }
    std::string argument(url);
    std::string program(opener);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int error = ::posix_spawnp(&child, opener, nullptr, nullptr, argv, environ);
    if (error != 0) {
        logWarning("cannot open a URL: {} does not start: {}", opener, std::strerror(error));
        return false;
    }
    // The opener may run for as long as the browser does; reaping it off the frame thread keeps it from lingering
    // as a zombie without making anyone wait.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace ondavel
