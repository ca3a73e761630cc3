/*
 * Makes the host's server calls throw std::runtime_error by default, so a host without a local
 * server need not override them.
 */
#include "app/script/script_host.h"

#include <stdexcept>

namespace ondavel {
namespace {

// Being noreturn, it lets the callers that return a value end without a return statement.
[[noreturn]] void noServer() {
    throw std::runtime_error("no local server runs here: the scripted player starts one with --serve");
}

}  // namespace

void ScriptHost::tellServer(const script::ServerOrder&) {
    noServer();
}

int ScriptHost::requestsReceived(std::string_view) const {
    noServer();
}

std::optional<int64_t> ScriptHost::serverGold(int64_t) const {
    noServer();
}

std::vector<std::string> ScriptHost::serverDraw(int64_t, std::string_view) const {
    noServer();
}

}  // namespace ondavel
