// The game. Starts the client on the resources beside the program (../res), in a resizable, letterboxed window, at
// 60 frames a second; a failed start-up exits with 1 and a line that says what to fix.
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/startup/client.h"
#include "app/startup/window_run.h"
#include "app/views/game_scene.h"
#include "client/login_drawn_probe.h"
#include "client/window_script_host.h"
#include "engine/io/program_folder.h"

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
    ondavel::FrameWrap frames;
    if (tellLoginDrawn) {
        frames = [](ondavel::FrameSurface& surface) { return std::make_unique<ondavel::LoginDrawnProbe>(surface); };
    }
    return ondavel::runInWindow(
        std::move(options),
        [](auto& client, auto& surface, auto& renderer) {
            client.scene().setScriptHost(std::make_shared<ondavel::WindowScriptHost>(surface, renderer));
        },
        frames);
}

}  // namespace

int main(int argc, char** argv) {
    return ondavel::guardedMain("ondavel", [&] { return start(argc, argv); });
}
