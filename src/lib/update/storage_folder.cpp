#include "lib/update/storage_folder.h"

#include <fstream>
#include <system_error>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/replace_file.h"
#include "engine/io/file_system.h"

namespace ondavel {

namespace fs = std::filesystem;

StorageFolder::StorageFolder(fs::path root) : _root(std::move(root)) {}

fs::path StorageFolder::path(std::string_view name) const {
    // Names come from manifests that were checked when read; one that is not below the root here is our own mistake.
    require(FileSystem::isRelativeName(name), fmt::format("the update named a file outside its folder: {:?}", name));
    return _root / fs::path(name);
}

bool StorageFolder::exists(std::string_view name) const {
    std::error_code error;
    return fs::is_regular_file(path(name), error);
}

std::optional<std::uint64_t> StorageFolder::length(std::string_view name) const {
    std::error_code error;
    auto size = fs::file_size(path(name), error);
    if (error) return std::nullopt;
    return size;
}

std::optional<std::string> StorageFolder::read(std::string_view name) const {
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        logWarning("cannot read {}", path(name).string());
        return std::nullopt;
    }
    return contents;
}

bool StorageFolder::permit(std::string_view what, std::string_view name) {
    return !_permit || _permit(fmt::format("{} {}", what, name));
}

bool StorageFolder::makeRoot() {
    if (!permit("make folder", _root.string())) return false;
    std::error_code error;
    fs::create_directories(_root, error);
    if (fs::is_directory(_root, error)) return true;
    logWarning("cannot make the folder {}: {}", _root.string(), error.message());
    return false;
}

bool StorageFolder::makeFolderOf(std::string_view name) {
    const fs::path folder = path(name).parent_path();
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    if (!permit("make folder of", name)) return false;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) return true;
    logWarning("cannot make the folder {}: {}", folder.string(), error ? error.message() : "a file is in the way");
    return false;
}

bool StorageFolder::write(std::string_view name, ByteView contents) {
    if (!permit("write", name)) return false;
    return replaceFile(path(name), contents);
}

bool StorageFolder::truncate(std::string_view name) {
    if (!permit("truncate", name)) return false;
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    if (out) return true;
    logWarning("cannot empty {}", path(name).string());
    return false;
}

bool StorageFolder::move(std::string_view from, std::string_view to) {
    if (!permit("move", from)) return false;
    std::error_code error;
    fs::rename(path(from), path(to), error);
    if (!error) return true;
    logWarning("cannot move {} to {}: {}", path(from).string(), path(to).string(), error.message());
    return false;
}

bool StorageFolder::remove(std::string_view name) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path(name), error))) return true;
    if (!permit("remove", name)) return false;
    fs::remove(path(name), error);
    if (!error) return true;
    logWarning("cannot remove {}: {}", path(name).string(), error.message());
    return false;
}

}  // namespace ondavel
