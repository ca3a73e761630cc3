#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/award_item.h"

namespace ondavel {

// The award line of a cannon for the award popups: the shop's picture of it, captioned `name`, or the shop's name
// of the cannon when `name` is empty. None, with one warning, for a cannon that the shop's table does not have.
std::optional<AwardItem> cannonAward(int gunId, const std::string& name = {});
// The award line of goods: their small icon, captioned with the amount followed by the goods' name ("5000金币").
// None, with one warning, for goods that the goods table does not have.
std::optional<AwardItem> goodsAward(int goodsId, int64_t amount);

}  // namespace ondavel
