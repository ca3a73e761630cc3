/*
 * Holds the settings as text and parses that text afresh for a flag's read or write; parse lets
 * only an object in, which is why the later parses go unchecked.
 */
#include "app/models/role/role_setting.h"

#include <nlohmann/json.hpp>

namespace ondavel {

std::optional<RoleSetting> RoleSetting::parse(std::string_view text) {
    if (text.empty()) return RoleSetting();
    // The false turns exceptions off: malformed text gives a discarded value, which fails the
    // object test below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return RoleSetting(json.dump());
}

bool RoleSetting::flag(std::string_view key) const {
    auto json = nlohmann::json::parse(_text);
    auto it = json.find(key);
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

void RoleSetting::setFlag(std::string_view key, bool value) {
    auto json = nlohmann::json::parse(_text);
    json[std::string(key)] = value;
    _text = json.dump();
}

}  // namespace ondavel
