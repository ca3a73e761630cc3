#pragma once

#include <string>
#include <string_view>

#include "app/script/script_host.h"

namespace ondavel::bench {

// Plays the login of the room benchmark: it prints nothing and shoots nothing.
class QuietScriptHost final : public ScriptHost {
public:
    void print(std::string_view) override {}
    bool shot(const std::string&) override { return false; }
    FrameFigures figures() const override { return {}; }
};

}  // namespace ondavel::bench
