#pragma once

#include <string>

#include "app/models/award_item.h"

namespace ondavel {

// What an award is drawn with: its own icon, else the large icon of its goods row; empty when it has neither.
std::string awardIcon(const AwardItem& award);
// What an award is called: its own name, else its goods row's; empty when it has neither.
std::string awardName(const AwardItem& award);

}  // namespace ondavel
