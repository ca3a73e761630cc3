#pragma once

#include <filesystem>
#include <string>

namespace ondavel {

// This installation's id: 32 lowercase hex digits drawn from the system's secure random source on first use and kept
// in `writableFolder`, so it stays the same from run to run. A missing or damaged file gets a new id; when it cannot
// be stored, the new id is returned all the same, with one warning.
std::string deviceId(const std::filesystem::path& writableFolder);

}  // namespace ondavel
