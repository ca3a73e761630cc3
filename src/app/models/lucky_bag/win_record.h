#pragma once

#include <string>

namespace ondavel {

// One prize won from a bag: who won it and the prize's name, both shown as literal text.
struct WinRecord {
    std::string nickname;
    std::string goodsName;
};

}  // namespace ondavel
