// The fish-path editor. Runs the client on the resources beside the program (../res) with the editor as its root
// view instead of the game scene, the writable folder's "ravk/" searched first; a failed start-up exits with 1 and
// a line that says what to fix.
#include <string>

#include <CLI/CLI.hpp>

#include "app/startup/window_run.h"
#include "app/views/editor/editor.h"
#include "engine/io/program_folder.h"

namespace {

// Where the editor's own files may hide the packaged ones.
constexpr const char* kEditorFolder = "ravk/";

int start(int argc, char** argv) {
    CLI::App cli("Ondavel's fish-path editor: draw a chain of curves, preview a fish on it, copy its path text.");
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "Folder to keep the editor's files in (default: the XDG data folder)");
    CLI11_PARSE(cli, argc, argv);

    ondavel::ClientOptions options;
    options.packageRoot = ondavel::programFolder().parent_path();
    options.dataDir = dataDir;
    options.rootView = [] { return ondavel::make<ondavel::Editor>(); };
    options.firstSearchFolder = kEditorFolder;
    return ondavel::runInWindow(std::move(options));
}

}  // namespace

int main(int argc, char** argv) {
    return ondavel::guardedMain("ondavel-editor", [&] { return start(argc, argv); });
}
