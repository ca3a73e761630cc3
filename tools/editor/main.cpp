// The fish-path editor. Runs the client on the resources beside the program (../res) with the editor as its root
// view instead of the game scene, the writable folder's "ravk/" searched first; a failed start-up exits with 1 and
// a line that says what to fix.
#include <cstdio>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/startup/client.h"
#include "app/views/editor/editor.h"
#include "engine/io/program_folder.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/platform/window_surface.h"
#include "engine/render/renderer.h"

namespace ondavel {
namespace {

// Where the editor's own files may hide the packaged ones.
constexpr const char* kEditorFolder = "ravk/";

int run(ClientOptions options) {
    Window window;
    Renderer renderer(DESIGN_SIZE);
    options.rootView = [] { return make<Editor>(); };
    options.firstSearchFolder = kEditorFolder;
    Client client(std::move(options));
    WindowSurface surface(window, renderer);
    FrameLoop(surface).run();
    return 0;
}

}  // namespace
}  // namespace ondavel

namespace {

int start(int argc, char** argv) {
    CLI::App cli("Ondavel's fish-path editor: draw a chain of curves, preview a fish on it, copy its path text.");
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "Folder to keep the editor's files in (default: the XDG data folder)");
    CLI11_PARSE(cli, argc, argv);

    ondavel::ClientOptions options;
    options.packageRoot = ondavel::programFolder().parent_path();
    options.dataDir = dataDir;
    return ondavel::run(std::move(options));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return start(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ondavel-editor: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "ondavel-editor: start-up failed\n");
    }
    return 1;
}
