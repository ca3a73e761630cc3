#pragma once

#include <string>

#include "app/views/view_name.h"

namespace ondavel {

struct RuleViewParams {
    // Plain text; empty keeps the layout's own title.
    std::string title;
    // Rich text of the rules; empty shows an empty list.
    std::string content;
};

inline constexpr ViewName<RuleViewParams> RULE_VIEW{"RULE_VIEW"};

}  // namespace ondavel
