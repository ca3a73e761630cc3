#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ondavel {

// The order text handed to the phone's payment: the fields joined by ShopConst::ORDER_SEPARATOR. None when a field
// holds the separator itself, since the payment side would then read other fields than were meant.
std::optional<std::string> shopOrder(const std::vector<std::string>& fields);

}  // namespace ondavel
