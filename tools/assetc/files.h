#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel::assetc {

// Reads a whole file; a missing or unreadable one is a SourceError naming it.
std::string readText(const std::filesystem::path& file);

// Writes through a temporary file and a rename, creating the folders. When the file already holds exactly these
// bytes it is left alone, so that what depends on it is not rebuilt.
void writeFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);
void writeFile(const std::filesystem::path& file, std::string_view text);

// Writes a Make-style dependency file: `target` depends on every one of `sources`.
void writeDepfile(const std::filesystem::path& depfile, const std::filesystem::path& target,
                  const std::vector<std::filesystem::path>& sources);

// Marks a step as done: the file is always rewritten, so its time says when the step last ran.
void touchStamp(const std::filesystem::path& stamp);

}  // namespace ondavel::assetc
