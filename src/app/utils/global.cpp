/*
 * Turns the settings file into a Global and keeps the channel SDK's values layered on top of it.
 * Reading finds the text, and parsing starts from the built-in constants, lays the file's values
 * over them and throws a ProgramError at the first setting that does not fit. The SDK's values are
 * stored as well as applied, because a reload builds a new object from the file and has to lay
 * them over it again.
 */
#include "app/utils/global.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/material.h"
#include "engine/core/error.h"
#include "engine/io/file_system.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;

// What to fix, in the words of a start-up failure.
[[noreturn]] void refuse(std::string_view problem) {
    throw ProgramError(fmt::format("{}: {}", Global::PATH, problem));
}

// The value of `key` when it is there; a value of another kind is refused by name only, since it may be a secret.
template <class T>
std::optional<T> field(const Json& settings, const char* key, const char* kind) {
    auto it = settings.find(key);
    if (it == settings.end()) return std::nullopt;
    // Only bool and std::string have a check here; another T needs its own, or each value present
    // is refused. A JSON null counts as a wrong kind, not as absent.
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) fits = it->is_boolean();
    if constexpr (std::is_same_v<T, std::string>) fits = it->is_string();
    if (!fits) refuse(fmt::format("\"{}\" should be {}", key, kind));
    return it->get<T>();
}

std::string text(const Json& settings, const char* key, std::string fallback = {}) {
    return field<std::string>(settings, key, "text").value_or(std::move(fallback));
}

// A base address of a web API: required, and ending in "/" so that the script names can follow it.
std::string baseAddress(const Json& settings, const char* key) {
    auto base = field<std::string>(settings, key, "text");
    if (!base || base->empty()) refuse(fmt::format("\"{}\" is missing: give the web API's base address", key));
    if (!base->ends_with('/')) refuse(fmt::format("\"{}\" should end in \"/\"", key));
    return *base;
}

}  // namespace

Global::Global()
    : FIRST_CHARGE_AWARDS{{.goodsId = Material::GOLD, .amount = 30000},
                          {.goodsId = Material::TREASURE, .amount = 1},
                          {.icon = "gun_05", .name = "极光魅影(1天)"}},
      REPLACE_PACKAGE_AWARD{.goodsId = Material::GOLD, .amount = 5000} {}

Global Global::read(const FileSystem& files) {
    auto text = files.readText(PATH);
    if (!text) refuse("not found on the search paths: build the package, or put the settings in the writable folder");
    return parse(*text);
}

Global Global::parse(std::string_view source) {
    Json settings;
    try {
        settings = Json::parse(source.begin(), source.end());
    } catch (const Json::parse_error& e) {
        // Where, never what: the text around the fault may be a key.
        const auto end = source.begin() + static_cast<ptrdiff_t>(std::min<size_t>(e.byte, source.size()));
        refuse(fmt::format("not valid JSON near line {}", 1 + std::count(source.begin(), end, '\n')));
    }
    if (!settings.is_object()) refuse("the settings are one JSON object");

    Global global;
    global.LANG = text(settings, "language", global.LANG);
    global.IS_UPDATE = field<bool>(settings, "isUpdate", "true or false").value_or(false);
    global.USE_SDK = field<bool>(settings, "useSdk", "true or false").value_or(false);
    auto wx = settings.find("WXLogin");
    // Any other value turns it on, even 0 or an empty text, because JSON values of different kinds
    // never compare equal.
    global.WXLOGIN = wx != settings.end() && !wx->is_null() && *wx != false;
    const std::string auth = baseAddress(settings, "authUrl");
    global.AUTH_URL = auth + "api.php";
    global.VERSION_URL = auth + "cdnApi.php";
    global.SHOP_URL = baseAddress(settings, "shopUrl") + "api.php";
    // These texts are optional: an absent one stays empty, while one of another kind is still
    // refused.
    global.API_KEY = text(settings, "apiKey");
    global.UPDATE_KEY = text(settings, "updateKey");
    global.WECHAT_PASSWORD = text(settings, "wechatPassword");
    global.APP_KEY = text(settings, "appKey");
    global.SDK_URL = text(settings, "sdkUrl");
    global.RELAY_URL = text(settings, "relayUrl");
    return global;
}

void Global::setConfig(const SdkConfig& sdk) {
    _sdk = sdk;
    apply(sdk);
}

void Global::reload(Global fresh) {
    fresh.LOGIN_MODE = LOGIN_MODE;
    // The SDK's values move into `fresh` before it replaces this object; otherwise the assignment
    // would wipe them. Apart from these and the login mode, whatever was changed here since the
    // last read is lost.
    fresh._sdk = std::move(_sdk);
    if (fresh._sdk) fresh.apply(*fresh._sdk);
    *this = std::move(fresh);
}

void Global::apply(const SdkConfig& sdk) {
    if (sdk.url) {
        // The address is joined as it stands, without the check that the file's addresses get, so
        // it has to end in "/" already.
        AUTH_URL = *sdk.url + "api.php";
        VERSION_URL = *sdk.url + "cdnApi.php";
        SHOP_URL = *sdk.url + "api.php";
    }
    if (sdk.version) VERSION = *sdk.version;
    VERSION_CODE = sdk.versionCode;
    GAME_NAME = sdk.gameName;
    PID = sdk.pId;
    CHANNEL_ID = sdk.channelId;
}

}  // namespace ondavel
