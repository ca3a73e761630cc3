#include "app/ctrls/login/zembo_sign.h"

#include <fmt/format.h>

#include "engine/core/crypto.h"

namespace ondavel::zemboSign {
std::string requestText(const std::map<std::string, std::string>& fields, std::string_view key) {
    // std::string orders by unsigned bytes, so capitals come before small letters.
    std::string text;
    for (const auto& [name, value] : fields) {
        text += name;
        text += '=';
        text += value;
    }
    text += key;
    return text;
}

std::string request(const std::map<std::string, std::string>& fields, std::string_view key) {
    return md5Hex(requestText(fields, key));
}

std::string relay(int appId, int channelId, std::string_view extension, std::string_view key) {
    return md5Hex(fmt::format("appID={}&channelID={}&extension={}{}", appId, channelId, extension, key));
}

}  // namespace ondavel::zemboSign
