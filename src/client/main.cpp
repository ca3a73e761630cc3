// The game. Starts the client on the resources beside the program (../res), in a resizable, letterboxed window, at
// 60 frames a second; a failed start-up exits with 1 and a line that says what to fix.
#include <cstdio>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/startup/client.h"
#include "app/views/game_scene.h"
#include "client/login_drawn_probe.h"
#include "client/window_script_host.h"
#include "engine/engine.h"
#include "engine/io/program_folder.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/platform/window_surface.h"
#include "engine/render/renderer.h"

namespace ondavel {
namespace {

int run(ClientOptions options, bool tellLoginDrawn) {
    Window window;
    Renderer renderer(DESIGN_SIZE);
    Client client(std::move(options));
    WindowSurface surface(window, renderer);
    client.scene().setScriptHost(std::make_shared<WindowScriptHost>(surface, renderer));
    if (tellLoginDrawn) {
        LoginDrawnProbe probe(surface);
        FrameLoop(probe).run();
    } else {
        FrameLoop(surface).run();
    }
    return 0;
}

}  // namespace
}  // namespace ondavel

namespace {

int start(int argc, char** argv) {
    CLI::App cli("Ondavel: four players, one sea, and every cannon costs gold.");
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "Folder to keep the game's files in (default: the XDG data folder)");
    std::string platform = "windows";
    cli.add_option("--platform", platform, "The platform to behave as")
        ->check(CLI::IsMember({"windows", "mac", "android", "ios"}));
    bool tellLoginDrawn = false;
    cli.add_flag("--tell-login-drawn", tellLoginDrawn,
                 "Print \"login drawn\" once the first frame of the login screen is shown (for timing start-up)");
    CLI11_PARSE(cli, argc, argv);

    ondavel::ClientOptions options;
    options.packageRoot = ondavel::programFolder().parent_path();
    options.dataDir = dataDir;
    options.platform = *ondavel::parsePlatform(platform);
    return ondavel::run(std::move(options), tellLoginDrawn);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return start(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ondavel: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "ondavel: start-up failed\n");
    }
    return 1;
}
