#include "engine/core/device_id.h"

#include <algorithm>
#include <fstream>

#include <fmt/ranges.h>

#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/core/replace_file.h"

namespace ondavel {
namespace {

constexpr const char* fileName = "device-id";
constexpr std::size_t idBytes = 16;

bool wellFormed(const std::string& id) {
    return id.size() == idBytes * 2 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string deviceId(const std::filesystem::path& writableFolder) {
    auto path = writableFolder / fileName;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::ifstream in(path, std::ios::binary);
        // One byte more than an id is enough to tell a longer file from an id.
        std::string id(idBytes * 2 + 1, '\0');
        in.read(id.data(), static_cast<std::streamsize>(id.size()));
        id.resize(static_cast<std::size_t>(in.gcount()));
        if (wellFormed(id)) return id;
        logWarning("{} is damaged; this device gets a new id", path.string());
    }
    std::string id = fmt::format("{:02x}", fmt::join(secureRandomBytes(idBytes), ""));
    replaceFile(path, id);
    return id;
}

}  // namespace ondavel
