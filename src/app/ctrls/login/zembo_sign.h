#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ondavel {

// The signatures of the account system and of its channel-login relay: MD5 in lower-case hex over texts made with
// the values as they are, before any form encoding.
namespace zemboSign {

// Every field's name, "=" and value, in byte order of the names with nothing between the pairs, then `key`.
std::string requestText(const std::map<std::string, std::string>& fields, std::string_view key);
std::string request(const std::map<std::string, std::string>& fields, std::string_view key);

// "appID=", "&channelID=", "&extension=" with their values in that fixed order, then `key`.
std::string relay(int appId, int channelId, std::string_view extension, std::string_view key);

}  // namespace zemboSign

}  // namespace ondavel
