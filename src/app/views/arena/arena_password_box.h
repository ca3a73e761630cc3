#pragma once

#include "engine/core/types.h"

namespace ondavel {

class EditBox;
class Node;

// The masked box of a room password, added in the middle of `panel`: at most ARENA_PASSWORD_LENGTH characters, the
// spaces around them dropped when the editing ends.
inline constexpr size_t ARENA_PASSWORD_LENGTH = 10;
EditBox& addArenaPasswordBox(Node& panel, Size size);

}  // namespace ondavel
