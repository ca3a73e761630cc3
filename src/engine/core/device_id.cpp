#include "engine/core/device_id.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

#include <fmt/ranges.h>

#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/core/replace_file.h"

namespace ondavel {
namespace {

constexpr const char* fileName = "device-id";
constexpr std::size_t idBytes = 16;

// The id kept at `path`, when it holds one.
std::optional<std::string> storedId(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // One byte more than an id is enough to tell a longer file from an id.
    std::array<char, idBytes * 2 + 1> buffer{};
    in.read(buffer.data(), buffer.size());
    auto size = static_cast<std::size_t>(in.gcount());
    bool wellFormed = size == idBytes * 2 && std::all_of(buffer.begin(), buffer.begin() + size, [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                      });
    if (!wellFormed) return std::nullopt;
    return std::string(buffer.data(), size);
}

}  // namespace

std::string deviceId(const std::filesystem::path& writableFolder) {
    auto path = writableFolder / fileName;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        if (auto id = storedId(path)) return *id;
        logWarning("{} is damaged; this device gets a new id", path.string());
    }
    std::string id = fmt::format("{:02x}", fmt::join(secureRandomBytes(idBytes), ""));
    replaceFile(path, id);
    return id;
}

}  // namespace ondavel
