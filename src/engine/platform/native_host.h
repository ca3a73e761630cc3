#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/host_callback.h"

namespace ondavel {

// One argument of a host call.
using HostArg = std::variant<bool, int64_t, double, std::string, HostCallback>;
// What a host call that succeeded gives back; monostate when it gives nothing.
using HostResult = std::variant<std::monostate, bool, int64_t, double, std::string>;

// A static method call into the host application. The Android host takes positional arguments and, when a result is
// used, the method's type signature ("()I"); the iOS host takes one table of named arguments.
struct HostCall {
    std::string method;
    std::vector<HostArg> args;
    std::vector<std::pair<std::string, HostArg>> named;
    std::string signature;
};

// The platform application around the game (the host activity, the host app controller) and the channel SDK behind
// it, reached by static method calls. The desktops have none: there every call fails.
class NativeHost {
public:
    virtual ~NativeHost() = default;
    // The call's result when the host ran it; none when the call failed (no host, no such method). Callbacks among
    // the arguments are called later, on the game's thread, never from inside `call`.
    virtual std::optional<HostResult> call(const HostCall& call) = 0;
};

}  // namespace ondavel
