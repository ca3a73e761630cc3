#pragma once

#include <string_view>

namespace ondavel {

// The windows that the feature icons and the side drawer open, by view name. Several belong to features that come
// later; an icon of such a feature still shows, and its release opens the window once the view table has it.
namespace iconViews {
inline constexpr std::string_view ACTIVITY_VIEW = "ACTIVITY_VIEW";
inline constexpr std::string_view ARENA_VIEW = "ARENA_VIEW";
inline constexpr std::string_view BLESSING_VIEW = "BLESSING_VIEW";
inline constexpr std::string_view BOWL_VIEW = "BOWL_VIEW";
inline constexpr std::string_view BOX_VIEW = "BOX_VIEW";
inline constexpr std::string_view COUPON_VIEW = "COUPON_VIEW";
inline constexpr std::string_view CRAZY_BOX_VIEW = "CRAZY_BOX_VIEW";
inline constexpr std::string_view CUSTOMER_VIEW = "CUSTOMER_VIEW";
inline constexpr std::string_view EXCHANGE_VIEW = "EXCHANGE_VIEW";
inline constexpr std::string_view FIRST_RECHARGE_VIEW = "FIRST_RECHARGE_VIEW";
inline constexpr std::string_view FRUIT_VIEW = "FRUIT_VIEW";
inline constexpr std::string_view FUND_VIEW = "FUND_VIEW";
inline constexpr std::string_view HELP_VIEW = "HELP_VIEW";
inline constexpr std::string_view LOTTERY_VIEW = "LOTTERY_VIEW";
inline constexpr std::string_view LUCKY_BAG = "LUCKY_BAG";
inline constexpr std::string_view LUCKY_TICKET = "LUCKY_TICKET";
inline constexpr std::string_view MAIL_VIEW = "MAIL_VIEW";
inline constexpr std::string_view ONLINE_AWARD = "ONLINE_AWARD";
inline constexpr std::string_view PLAY_GUIDE_VIEW = "PLAY_GUIDE_VIEW";
inline constexpr std::string_view RECHARGE_DISK = "RECHARGE_DISK";
inline constexpr std::string_view REPLACE_PACKAGE_VIEW = "REPLACE_PACKAGE_VIEW";
inline constexpr std::string_view SETTING_VIEW = "SETTING_VIEW";
inline constexpr std::string_view SEVEN_LOGIN = "SEVEN_LOGIN";
inline constexpr std::string_view SHARE_VIEW = "SHARE_VIEW";
inline constexpr std::string_view SHOP_VIEW = "SHOP_VIEW";
inline constexpr std::string_view SUPER_VIP = "SUPER_VIP";
inline constexpr std::string_view VIP_ROOM_VIEW = "VIP_ROOM_VIEW";
inline constexpr std::string_view WISHWELL = "WISHWELL";
}  // namespace iconViews

// Whether the view table has `viewName`; logs one info line when it has not.
bool isIconWindowBuilt(std::string_view viewName);

// Opens the window of `viewName` with its default parameters; a window this build lacks logs one info line instead.
void openIconWindow(std::string_view viewName);

}  // namespace ondavel
