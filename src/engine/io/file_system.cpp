/*
 * Turns names into files on disk or entries of mounted zip archives, and reads, writes, moves and
 * removes them. A name passes through belowRoot, or through absolute when the caller allows it,
 * before it is used. The reading methods share find, which walks _roots in order; the changing
 * methods share writable, which looks at _writable alone. Setting the writable folder adds no
 * search path, so a folder whose files are to be read back by relative name must be added too.
 */
#include "engine/io/file_system.h"

#include <fstream>
#include <iterator>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/replace_file.h"
#include "engine/io/zip_archive.h"

namespace ondavel {

namespace fs = std::filesystem;

// A search path: a folder, or a mounted archive.
struct FileSystem::Root {
    fs::path folder;
    std::unique_ptr<ZipArchive> archive;
};

// A name found on disk (`path`), or in `archive` as `entry`.
struct FileSystem::Found {
    fs::path path;
    // Borrowed from the Root that owns it, so a Found must not outlive a change of _roots; null
    // means the name was found on disk.
    const ZipArchive* archive = nullptr;
    std::string entry;
};

namespace {

// The name as a path below some root, or nullopt when it could leave the root or names no file at all.
std::optional<fs::path> belowRoot(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos || name.front() == '/') return std::nullopt;
    fs::path path(name);
    // Checked before normalizing, which would fold "a/../b" into "b" and hide the segment. A name
    // such as "a..b" passes, since only a whole segment counts.
    for (const auto& segment : path)
        if (segment == "..") return std::nullopt;
    // "config//./fish.json" becomes "config/fish.json", the spelling looked up in archives. "./"
    // becomes ".", which names the root itself and is refused next.
    path = path.lexically_normal();
    if (path.empty() || path == ".") return std::nullopt;
    return path;
}

}  // namespace

bool FileSystem::isRelativeName(std::string_view name) {
    return belowRoot(name).has_value();
}

namespace {

std::optional<fs::path> absolute(std::string_view name, FileSystem::Names names) {
    // Nullopt here does not yet mean refused: find and writable go on to treat the name as
    // relative, and belowRoot then turns down a leading '/' or a NUL.
    if (names != FileSystem::Names::absoluteAllowed || name.empty() || name.front() != '/') return std::nullopt;
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    return fs::path(name);
}

void refuse(std::string_view name) {
    logWarning("refused the file name {:?}: it must be relative, without \"..\"", name);
}

template <class Container>
std::optional<Container> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    // A folder can open as a stream on some systems, so being a regular file is checked as well.
    if (!in || !fs::is_regular_file(path, error)) {
        logWarning("cannot read {}", path.string());
        return std::nullopt;
    }
    Container contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        logWarning("cannot read {}", path.string());
        return std::nullopt;
    }
    return contents;
}

bool failed(std::string_view what, const fs::path& path, const std::error_code& error) {
    logWarning("cannot {} {}: {}", what, path.string(), error.message());
    return false;
}

}  // namespace

FileSystem::FileSystem() = default;
// Defined here, where Root and ZipArchive are complete types, which destroying _roots needs.
FileSystem::~FileSystem() = default;

void FileSystem::addSearchPath(const fs::path& folder, Place place) {
    auto at = place == Place::front ? _roots.begin() : _roots.end();
    _roots.insert(at, Root{folder, nullptr});
}

bool FileSystem::mountArchive(const fs::path& file, Place place) {
    auto archive = ZipArchive::open(file);
    if (!archive) return false;
    auto at = place == Place::front ? _roots.begin() : _roots.end();
    _roots.insert(at, Root{{}, std::move(archive)});
    return true;
}

// Compares paths as spelled, without asking the disk: "./data.zip" does not match "data.zip". Only
// the first match is reopened.
bool FileSystem::remountArchive(const fs::path& file) {
    for (auto& root : _roots) {
        if (!root.archive || root.archive->file() != file) continue;
        auto archive = ZipArchive::open(file);
        if (!archive) return false;
        // The old archive goes away only now, after the new one has opened; pointers to it from an
        // earlier find end here.
        root.archive = std::move(archive);
        return true;
    }
    return false;
}

void FileSystem::clearSearchPaths() {
    _roots.clear();
}

std::vector<std::string> FileSystem::searchPaths() const {
    std::vector<std::string> paths;
    paths.reserve(_roots.size());
    for (const auto& root : _roots)
        paths.push_back(root.archive ? root.archive->file().string() : root.folder.string());
    return paths;
}

void FileSystem::setWritablePath(const fs::path& folder) {
    _writable = folder;
}

// An absolute name is looked up on disk, without the search paths. Otherwise the first root that
// has the name wins, even if it holds a folder there: readFile then warns, and later roots are not
// tried. Errors from the disk count as not found.
std::optional<FileSystem::Found> FileSystem::find(std::string_view name, Names names) const {
    std::error_code error;
    if (auto path = absolute(name, names)) {
        if (fs::exists(*path, error)) return Found{*path};
        return std::nullopt;
    }
    auto relative = belowRoot(name);
    if (!relative) {
        refuse(name);
        return std::nullopt;
    }
    std::string entry = relative->generic_string();
    for (const auto& root : _roots) {
        if (root.archive) {
            if (root.archive->contains(entry)) return Found{{}, root.archive.get(), entry};
        } else if (auto path = root.folder / *relative; fs::exists(path, error)) {
            return Found{path};
        }
    }
    return std::nullopt;
}

std::optional<std::string> FileSystem::fullPath(std::string_view name, Names names) const {
    auto found = find(name, names);
    if (!found) return std::nullopt;
    // For "config/./fish.json" in data.zip this gives "data.zip#config/fish.json", since the entry
    // is the normalized name.
    if (found->archive) return found->archive->file().string() + "#" + found->entry;
    return found->path.string();
}

bool FileSystem::exists(std::string_view name, Names names) const {
    return find(name, names).has_value();
}

std::optional<std::string> FileSystem::readText(std::string_view name, Names names) const {
    auto found = find(name, names);
    if (!found) return std::nullopt;
    if (!found->archive) return readFile<std::string>(found->path);
    auto bytes = found->archive->read(found->entry);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<Bytes> FileSystem::readBytes(std::string_view name, Names names) const {
    auto found = find(name, names);
    if (!found) return std::nullopt;
    if (found->archive) return found->archive->read(found->entry);
    return readFile<Bytes>(found->path);
}

// Only builds the path; nothing on disk is checked or made. An allowed absolute name returns
// before the check for a writable folder, so it works without one.
std::optional<fs::path> FileSystem::writable(std::string_view name, Names names) const {
    if (auto path = absolute(name, names)) return path;
    require(!_writable.empty(), "the file system has no writable folder");
    auto relative = belowRoot(name);
    if (!relative) {
        refuse(name);
        return std::nullopt;
    }
    return _writable / *relative;
}

bool FileSystem::writeFile(std::string_view name, ByteView contents, Names names) const {
    auto path = writable(name, names);
    if (!path) return false;
    std::error_code error;
    fs::create_directories(path->parent_path(), error);
    if (error) return failed("make the folder of", *path, error);
    return replaceFile(*path, contents);
}

bool FileSystem::rename(std::string_view from, std::string_view to, Names names) const {
    // Unlike in writeFile, the target's folder is not made: moving into a missing folder fails.
    auto source = writable(from, names);
    auto target = writable(to, names);
    if (!source || !target) return false;
    std::error_code error;
    fs::rename(*source, *target, error);
    return !error || failed("move", *source, error);
}

bool FileSystem::removeFile(std::string_view name, Names names) const {
    auto path = writable(name, names);
    if (!path) return false;
    std::error_code error;
    // Looks at a link itself, not at what it points to: a link to a folder is removed as a link,
    // and a dangling one still counts as present.
    auto status = fs::symlink_status(*path, error);
    if (!fs::exists(status)) return false;
    if (fs::is_directory(status)) {
        logWarning("not removing {}: it is a folder", path->string());
        return false;
    }
    return fs::remove(*path, error) || failed("remove", *path, error);
}

bool FileSystem::createDirectories(std::string_view name, Names names) const {
    auto path = writable(name, names);
    if (!path) return false;
    std::error_code error;
    fs::create_directories(*path, error);
    if (error) return failed("make the folder", *path, error);
    // Asks the disk again, so that true means a folder is really there.
    return fs::is_directory(*path, error) || failed("make the folder", *path, error);
}

bool FileSystem::removeDirectory(std::string_view name, Names names) const {
    auto path = writable(name, names);
    if (!path) return false;
    std::error_code error;
    // A link to a folder counts as a link here, so it is refused and the folder behind it keeps
    // its contents.
    auto status = fs::symlink_status(*path, error);
    if (!fs::exists(status)) return false;
    if (!fs::is_directory(status)) {
        logWarning("not removing {}: it is not a folder", path->string());
        return false;
    }
    fs::remove_all(*path, error);
    return !error || failed("remove", *path, error);
}

}  // namespace ondavel
