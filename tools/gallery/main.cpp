// Shoots every registered window into a folder (build/gallery beside the build's own folder unless told otherwise):
// <VIEW_NAME>.png, <VIEW_NAME>.<tab>.png for further tabs, components/<name>.png for each component sample, and
// index.html, a page of them all. Exits 1, listing them, when a window logs an error or shows something plainly
// wrong (see ViewInspector).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/startup/window_run.h"
#include "engine/io/program_folder.h"
#include "gallery/gallery.h"
#include "gallery/gallery_page.h"

namespace fs = std::filesystem;

namespace {

// Returns the exit status: 0 only when no fault was found and nothing threw.
int shootAll(int argc, char** argv) {
    const fs::path packageRoot = ondavel::programFolder().parent_path();
    CLI::App cli("Shoots every window of the game with its sample data, and checks it.");
    // A sibling of the package folder: with the program in /b/pkg/bin, the package root is /b/pkg
    // and the default is /b/gallery.
    std::string out = (packageRoot.parent_path() / "gallery").string();
    cli.add_option("--out", out, "Folder for the shots and index.html")->capture_default_str();
    std::vector<std::string> only;
    cli.add_option("--view", only, "Shoot only these views");
    std::vector<std::string> onlyComponents;
    cli.add_option("--component", onlyComponents, "Shoot only these component samples (components/<name>.png)");
    // Returns from this function on --help or a bad option, before a folder is touched.
    CLI11_PARSE(cli, argc, argv);

    int status = 0;
    // The process id keeps two runs at the same time out of each other's data.
    const fs::path data = fs::temp_directory_path() / ("ondavel-gallery-" + std::to_string(getpid()));
    try {
        // Made first, since listing a missing folder throws. Old pictures then go even when only
        // some views are named, so the folder matches the new page; files that are not .png stay.
        fs::create_directories(out);
        for (const auto& entry : fs::directory_iterator(out))
            if (entry.path().extension() == ".png") fs::remove(entry.path());
        if (fs::is_directory(fs::path(out) / "components"))
            for (const auto& entry : fs::directory_iterator(fs::path(out) / "components"))
                if (entry.path().extension() == ".png") fs::remove(entry.path());
        // Lives inside the try block, so it is destroyed before the data folder is removed below.
        ondavel::Gallery gallery(packageRoot, data, out);
        ondavel::GalleryPage page;
        // Naming some views or components shoots those alone.
        const bool all = only.empty() && onlyComponents.empty();
        // With only --component given, `names` is empty and no window is shot; only --view leaves
        // the components out in the same way.
        const std::vector<std::string> names = all ? gallery.viewNames() : only;
        const std::vector<std::string> components = all ? gallery.componentNames() : onlyComponents;
        std::vector<std::string> faults;
        for (const auto& name : names)
            for (auto& fault : gallery.shoot(name, page)) faults.push_back(std::move(fault));
        for (const auto& name : components)
            for (auto& fault : gallery.shootComponent(name, page)) faults.push_back(std::move(fault));
        // An unwritten page counts as a fault like the others and so makes the exit status 1.
        if (!page.write(fs::path(out) / "index.html")) faults.emplace_back("index.html could not be written");
        for (const auto& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
        std::printf("%zu windows and %zu components shot into %s, %zu faults\n", names.size(), components.size(),
                    out.c_str(), faults.size());
        status = faults.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        // Caught here rather than further out, so that the clean-up below still runs.
        std::fprintf(stderr, "ondavel-gallery: %s\n", e.what());
        status = 1;
    }
    std::error_code ignored;
    // A data folder that cannot be removed does not change the status.
    fs::remove_all(data, ignored);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return ondavel::guardedMain("ondavel-gallery", [&] { return shootAll(argc, argv); });
}
