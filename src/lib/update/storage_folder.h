#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ondavel {

// The hot update's writable folder: every name is relative to it and checked to stay inside. Each change asks
// `permit` first, so a test can end the update before any one of them; a refused change is not made and reports
// false. Failures log one warning and report false.
class StorageFolder {
public:
    using Permit = std::function<bool(std::string_view what)>;

    explicit StorageFolder(std::filesystem::path root);

    void setPermit(Permit permit) { _permit = std::move(permit); }
    const std::filesystem::path& root() const { return _root; }
    std::filesystem::path path(std::string_view name) const;

    bool exists(std::string_view name) const;
    // The file's byte count; nullopt when it is absent.
    std::optional<std::uint64_t> length(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

    bool makeRoot();
    // Makes the folder that `name` lies in.
    bool makeFolderOf(std::string_view name);
    // Replaces the file by write-then-rename.
    bool write(std::string_view name, ByteView contents);
    // Empties the file, making it when absent.
    bool truncate(std::string_view name);
    // Renames `from` over `to`, replacing it.
    bool move(std::string_view from, std::string_view to);
    // True when the file is gone afterwards.
    bool remove(std::string_view name);

private:
    bool permit(std::string_view what, std::string_view name);

    std::filesystem::path _root;
    Permit _permit;
};

}  // namespace ondavel
