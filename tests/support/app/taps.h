#pragma once

#include <string_view>

#include "app/views/view_base.h"

namespace ondavel::test {

// The node named `name` anywhere under `view`; an exception, which fails the test, when there is none.
Node& part(const ViewBase& view, std::string_view name);
// A finger's tap on the middle of `node` as it stands on the screen, then one frame.
void tapOn(const Node& node);

}  // namespace ondavel::test
