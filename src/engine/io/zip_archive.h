#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/core/bytes.h"

struct zip;

namespace ondavel {

// A zip file opened for reading. Entries are found by their full names ("ui/main.json"). Reads may come from
// several threads at once.
class ZipArchive {
public:
    // Nullptr, with one warning, when `file` is not a readable zip archive.
    static std::unique_ptr<ZipArchive> open(const std::filesystem::path& file);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::filesystem::path& file() const { return _file; }
    bool contains(std::string_view name) const;
    // The entry's bytes; nullopt when it is absent, or (with one warning) damaged.
    std::optional<Bytes> read(std::string_view name) const;

private:
    ZipArchive(std::filesystem::path file, zip* handle);

    std::filesystem::path _file;
    zip* _handle;
    mutable std::mutex _mutex;
};

}  // namespace ondavel
