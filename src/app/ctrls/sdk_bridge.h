#pragma once

#include <optional>
#include <string>

namespace ondavel {

// What start-up asks of the native-bridge controller: the exits behind BACK on Android, and the channel's values on
// channel builds. That controller makes itself reachable through App::setSdkBridge; until then BACK does nothing and
// no channel values are taken.
class SdkBridge {
public:
    virtual ~SdkBridge() = default;

    // The channel SDK's own exit.
    virtual void exit() = 0;
    // The client's exit confirmation box.
    virtual void defaultExit() = 0;

    // The product id.
    virtual int getCurrChannel() = 0;
    // The channel id.
    virtual int getLogicChannel() = 0;
    virtual std::string getAppName() = 0;
    virtual int getVersionCode() = 0;
    // The base address of both web APIs, ending in "/"; only iOS gives one, and none means the settings' stay.
    virtual std::optional<std::string> getAuthUrl() = 0;
};

}  // namespace ondavel
