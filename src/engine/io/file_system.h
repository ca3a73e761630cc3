#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

namespace ondavel {

class ZipArchive;

// Where the game's files are found and where it writes its own.
//
// Reads look a relative name ("config/fish.json", always with '/') up through the search paths in order, the first
// match winning; a mounted zip archive is searched at its place among them. Writes go below the writable folder.
// A name must stay below its root: one with a ".." segment, or an absolute path, is refused with one warning, unless
// the caller passes `Names::absoluteAllowed` for a path it made itself (then absolute paths are taken as they are).
//
// Reads may run on several threads as long as none changes the search paths meanwhile.
class FileSystem {
public:
    enum class Place { front, back };
    enum class Names { relativeOnly, absoluteAllowed };

    FileSystem();
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Whether `name` stays below a root: relative, with no ".." segment. Names from outside (a layout, an index) are
    // checked with it before they reach a loader that also takes absolute paths.
    static bool isRelativeName(std::string_view name);

    void addSearchPath(const std::filesystem::path& folder, Place place = Place::back);
    // Searches the zip archive `file` where a folder added at `place` would be. False, with one warning, when it
    // cannot be opened.
    bool mountArchive(const std::filesystem::path& file, Place place = Place::back);
    // Opens the archive `file` again where it is mounted, so that a file replaced on disk is read anew. False when
    // it is not mounted, or (with one warning) cannot be opened, which leaves the old one in place.
    bool remountArchive(const std::filesystem::path& file);
    // Forgets every search path and unmounts every archive.
    void clearSearchPaths();
    // The folders and archives searched, in order.
    std::vector<std::string> searchPaths() const;

    void setWritablePath(const std::filesystem::path& folder);
    const std::filesystem::path& writablePath() const { return _writable; }

    // Where `name` is found. A file inside an archive comes back as "<archive>#<name>", which only this class reads.
    std::optional<std::string> fullPath(std::string_view name, Names names = Names::relativeOnly) const;
    bool exists(std::string_view name, Names names = Names::relativeOnly) const;
    // The file's contents; nullopt when it is absent (silently) or cannot be read (with one warning).
    std::optional<std::string> readText(std::string_view name, Names names = Names::relativeOnly) const;
    std::optional<Bytes> readBytes(std::string_view name, Names names = Names::relativeOnly) const;

    // These work below the writable folder, whose absence is a programming error. Each returns false, with one
    // warning, when it fails; removing what is absent returns false silently.

    // Replaces the file by write-then-rename, making its folder first if needed.
    bool writeFile(std::string_view name, ByteView contents, Names names = Names::relativeOnly) const;
    // Moves a file or folder, replacing a file at `to`.
    bool rename(std::string_view from, std::string_view to, Names names = Names::relativeOnly) const;
    bool removeFile(std::string_view name, Names names = Names::relativeOnly) const;
    // True when the folder exists afterwards.
    bool createDirectories(std::string_view name, Names names = Names::relativeOnly) const;
    // Removes the folder and everything in it.
    bool removeDirectory(std::string_view name, Names names = Names::relativeOnly) const;

private:
    struct Root;
    struct Found;

    std::optional<Found> find(std::string_view name, Names names) const;
    std::optional<std::filesystem::path> writable(std::string_view name, Names names) const;

    std::vector<Root> _roots;
    std::filesystem::path _writable;
};

}  // namespace ondavel
