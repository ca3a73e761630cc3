#pragma once

#include <optional>
#include <string>

namespace ondavel {

// What the channel SDK tells a channel build about itself at start (see Global::setConfig).
struct SdkConfig {
    // One base address, ending in "/", for both web APIs; only iOS gives one.
    std::optional<std::string> url;
    std::optional<std::string> version;
    int versionCode = 0;
    std::string gameName;
    int pId = 0;
    int channelId = 0;
};

}  // namespace ondavel
