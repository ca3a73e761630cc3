#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace ondavel {

struct DevServerOptions {
    // Where the client's settings go: the client's global.json, pointing at this server.
    std::filesystem::path settingsFile;
    // The built res/ folder, whose global.json gives the settings' keys.
    std::filesystem::path resourceDir;
    // Seeds the server's chance.
    uint64_t seed = 1;
    // Robots that sit on the empty seats of every public fishing room.
    int robots = 0;
    // A folder published as the hot update's new version; without it the version query names the client's own.
    std::optional<std::filesystem::path> updateDir;
};

}  // namespace ondavel
