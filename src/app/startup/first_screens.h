#pragma once

#include <string_view>

namespace ondavel {

// The screens that start-up leads to. Each comes with its feature, which declares its name with its parameters;
// start-up opens them by name with their defaults, and only once the view table has them.
inline constexpr std::string_view LOGIN_VIEW_NAME = "LOGIN_VIEW";
inline constexpr std::string_view UPDATE_VIEW_NAME = "UPDATE_VIEW";

// Opens the view of `name` when it is registered and says so in one line when it is not yet; true when it opened.
bool showIfRegistered(std::string_view name, std::string_view instead);

}  // namespace ondavel
