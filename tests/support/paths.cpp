/*
 * Gives tests their folders: two roots fixed at compile time, a resource folder under the build's,
 * and numbered scratch folders under one temporary root whose name carries the process id, so that
 * test processes running side by side do not share it.
 */
#include "support/paths.h"

#include <atomic>
#include <string>

#include <unistd.h>

namespace ondavel::test {
namespace {

struct ScratchRoot {
    std::filesystem::path path;
    ScratchRoot() {
        path = std::filesystem::temp_directory_path() / ("ondavel-test-" + std::to_string(::getpid()));
        // An earlier process with the same id may have left this folder behind.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchRoot() {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

std::filesystem::path sourceDir() {
    return SOURCE_DIR;
}

std::filesystem::path buildDir() {
    return BUILD_DIR;
}

std::filesystem::path resDir() {
    return buildDir() / "res";
}

std::filesystem::path scratchDir() {
    static ScratchRoot root;
    static std::atomic<int> counter{0};
    auto dir = root.path / std::to_string(++counter);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace ondavel::test
