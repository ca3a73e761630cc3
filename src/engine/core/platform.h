#pragma once

#include <optional>
#include <string_view>

namespace ondavel {

// The platform the client behaves as: a run-time value, so one build can play any of them. Linux runs as windows.
enum class Platform { windows, mac, android, ios };

std::string_view platformName(Platform platform);
std::optional<Platform> parsePlatform(std::string_view name);
inline bool isMobile(Platform platform) {
    return platform == Platform::android || platform == Platform::ios;
}

}  // namespace ondavel
