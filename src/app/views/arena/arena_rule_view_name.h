#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The rules of the arena, from the rule table's row "arena_1".
inline constexpr ViewName<NoParams> ARENA_RULE_VIEW{"ARENA_RULE_VIEW"};

}  // namespace ondavel
