#pragma once

#include <string_view>

namespace ondavel {

class RowReader;

// The account system's parameters of one channel product (the `sdk_special_config` table), found by the product id.
// The signing key is not a column: it is the setting `appKey`.
struct SdkSpecialConfig {
    static constexpr std::string_view TABLE = "sdk_special_config";

    // The product id.
    int id = 0;
    // The maker's id at the account system.
    int cpId = 0;
    // The channel id that the relay signs and sends as its `channelID`.
    int pId = 0;
    // The logic channel id that the relay sends as its `logicChannelID`.
    int channelId = 0;
    // The game's id at the account system.
    int gameId = 0;

    static SdkSpecialConfig parse(const RowReader& row);
};

}  // namespace ondavel
