#pragma once

#include <string_view>

// The actions with rules of their own, named as the character skeletons name their animations.
namespace ondavel::RoleAction {

constexpr std::string_view STAND = "stand";
constexpr std::string_view MOVE = "move";
constexpr std::string_view DIE = "die";

}  // namespace ondavel::RoleAction
