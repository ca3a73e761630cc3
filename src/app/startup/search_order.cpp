#include "app/startup/search_order.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/io/file_system.h"

namespace ondavel {
namespace fs = std::filesystem;
namespace {

// The XDG base folder for user data, or empty when the environment names none.
fs::path xdgDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share";
    return {};
}

}  // namespace

fs::path storagePath(const fs::path& dataDir) {
    fs::path base = dataDir;
    if (base.empty()) {
        const fs::path xdg = xdgDataHome();
        require(!xdg.empty(), "no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir DIR");
        base = xdg / "ondavel";
    }
    // Paths keep forward slashes whatever the platform gave, as every name on the search paths does.
    return fs::path(fs::absolute(base).generic_string()) / STORAGE_FOLDER;
}

void setSearchOrder(FileSystem& files, const fs::path& storage, const fs::path& packageRoot) {
    std::error_code error;
    fs::create_directories(storage, error);
    require(!error && fs::is_directory(storage),
            fmt::format("cannot make the writable folder {}: {}; pass --data-dir DIR to write elsewhere",
                        storage.string(), error ? error.message() : "it is not a folder"));
    files.setWritablePath(storage);
    files.clearSearchPaths();
    for (const char* sub : {"", "res/", "res/ui/", "pb/"}) files.addSearchPath(storage / sub);
    for (const char* sub : {"res/", "res/ui/", "pb/"}) files.addSearchPath(packageRoot / sub);
    files.addSearchPath(packageRoot);
}

}  // namespace ondavel
