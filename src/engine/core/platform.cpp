/*
 * Maps platforms to names and back through one table, so both directions agree; names match
 * exactly, case included.
 */
#include "engine/core/platform.h"

#include <array>
#include <utility>

namespace ondavel {
namespace {

// A new platform needs a row here, or platformName answers "windows" for it and parsePlatform
// cannot return it.
constexpr std::array<std::pair<Platform, std::string_view>, 4> kNames{{
    {Platform::windows, "windows"},
    {Platform::mac, "mac"},
    {Platform::android, "android"},
    {Platform::ios, "ios"},
}};

}  // namespace

std::string_view platformName(Platform platform) {
    for (auto [value, name] : kNames)
        if (value == platform) return name;
    return "windows";
}

std::optional<Platform> parsePlatform(std::string_view name) {
    for (auto [value, known] : kNames)
        if (known == name) return value;
    return std::nullopt;
}

}  // namespace ondavel
