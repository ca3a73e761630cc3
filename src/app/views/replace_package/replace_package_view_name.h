#pragma once

#include <functional>

#include "app/views/view_name.h"

namespace ondavel {

struct ReplacePackageViewParams {
    // Runs after the prompt's close button closed it.
    std::function<void()> closeHandler;
};

// The prompt to install the new app package.
inline constexpr ViewName<ReplacePackageViewParams> REPLACE_PACKAGE_VIEW{"REPLACE_PACKAGE_VIEW"};

}  // namespace ondavel
