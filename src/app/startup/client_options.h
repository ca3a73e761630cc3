#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/platform.h"
#include "engine/core/types.h"

namespace ondavel {

class App;
class ViewBase;

// Whether this build has the developer hooks (F6, F9): every build but the optimised release.
#ifdef NDEBUG
inline constexpr bool DEVELOPER_BUILD = false;
#else
inline constexpr bool DEVELOPER_BUILD = true;
#endif

// The design space, letterboxed into the window: y up, shown whole on any screen shape.
inline constexpr Size DESIGN_SIZE{1024, 576};

// How one run of the client starts.
struct ClientOptions {
    // The folder that holds the shipped "res/".
    std::filesystem::path packageRoot;
    // The folder to write in (the client's own goes below it); empty for the XDG data folder.
    std::filesystem::path dataDir;
    Platform platform = Platform::windows;
    // None means the system clock.
    std::shared_ptr<Clock> clock;
    uint64_t seed = 1;
    bool developer = DEVELOPER_BUILD;
    // Runs once the application is set up, just before the root scene enters the stage and shows the first screen:
    // where a tool or a test adds views or a native bridge of its own.
    std::function<void(App&)> prepare;
    // Makes the root view in place of the game scene (a tool's own screen); none: the game.
    std::function<std::unique_ptr<ViewBase>()> rootView;
    // A folder below the writable folder ("ravk/") searched before every other; empty: none.
    std::filesystem::path firstSearchFolder;
};

}  // namespace ondavel
