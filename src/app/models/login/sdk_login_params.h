#pragma once

#include <optional>
#include <string>

namespace ondavel {

// A completed channel login, as the native bridge hands it to the login: the channel's result, with the channel and
// the app id asked from the host when it arrived (absent when the host gave none).
struct SdkLoginParams {
    std::string sdkUserID;
    std::string sdkUsername;
    // A credential: never logged.
    std::string token;
    std::string userID;
    std::string username;
    std::string extension;
    std::optional<int> channelID;
    std::optional<int> appID;
};

}  // namespace ondavel
