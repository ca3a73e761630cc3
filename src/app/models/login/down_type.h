#pragma once

#include <string>

namespace ondavel {

// The new-package state.
struct DownType {
    static constexpr int REMIND = 1;
    static constexpr int FORCED = 2;
    static constexpr int OFF = 3;
    static constexpr int INSTALLED = 4;
    static constexpr int LIGHT_REMIND = 5;

    int flag = OFF;
    // What the new-package prompt opens.
    std::string downloadUrl;
};

}  // namespace ondavel
