#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/award_item.h"
#include "app/utils/sdk_config.h"

namespace ondavel {

class FileSystem;

// The settings of this run: built-in constants, the settings file "res/global.json" and, on channel builds, the
// channel SDK's values on top. The application holds the one instance (`global()`); it cannot be copied, so every
// caller reads the current values, those of a reload included. The keys and secrets are never logged.
class Global {
public:
    static constexpr std::string_view PATH = "res/global.json";

    // Reads PATH through the search paths (the writable folder's copy wins). A missing or malformed file, or one
    // without "authUrl" or "shopUrl", is a ProgramError that says what to fix.
    static Global read(const FileSystem& files);

    Global(Global&&) = default;
    Global& operator=(Global&&) = default;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    // Takes the channel SDK's values: `url`, when given, becomes the base of both web APIs; `version`, when given,
    // the version; the rest replace theirs. They are applied again after every reload.
    void setConfig(const SdkConfig& sdk);
    // Takes the values of `fresh` (read again from the file), keeping what this run set on top of the file: the
    // SDK's values and the login mode.
    void reload(Global fresh);

    // Built in.
    std::string VERSION = "1.0.0";
    int VERSION_CODE = 0;
    std::string GAME_NAME = "Ondavel";
    int PID = 1;
    int CHANNEL_ID = 0;
    // Seconds between heartbeats; also how long a request waits for its reply.
    double AUTH_HEARTBEAT_INTERVAL = 5;
    int AVATAR_NUM = 5;
    int64_t FRUIT_COST = 3000;
    int64_t CREATE_VIP_ROOM_COST = 10000;
    // The minimum cannon multipliers a VIP room may ask for, in the order offered.
    std::vector<int> VIP_ROOM_LEVEL_LIMIT{100, 200, 500, 1000, 2000, 5000};
    std::vector<AwardItem> FIRST_CHARGE_AWARDS;
    AwardItem REPLACE_PACKAGE_AWARD;
    int64_t LUCKY_TICKET_GUESS_COST = 5;
    // Set by the login screen.
    int LOGIN_MODE = 0;

    // From the file.
    // The language code; the texts are "config/lang_<LANG>.json".
    std::string LANG = "cn";
    bool IS_UPDATE = false;
    bool USE_SDK = false;
    // Read for completeness: true unless absent, false or null.
    bool WXLOGIN = false;
    // The account web API, the version query and the feature web API (the default target of web requests).
    std::string AUTH_URL;
    std::string VERSION_URL;
    std::string SHOP_URL;
    // Signs web requests.
    std::string API_KEY;
    // Base64 Ed25519 public key that hot-update manifests are checked against.
    std::string UPDATE_KEY;
    std::string WECHAT_PASSWORD;
    std::string APP_KEY;
    std::string SDK_URL;
    std::string RELAY_URL;

private:
    Global();
    static Global parse(std::string_view text);
    void apply(const SdkConfig& sdk);

    std::optional<SdkConfig> _sdk;
};

}  // namespace ondavel
