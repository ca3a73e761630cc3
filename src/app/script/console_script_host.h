#pragma once

#include "app/script/script_host.h"

namespace ondavel {

// A host without a window: prints to the log and takes no shots.
class ConsoleScriptHost final : public ScriptHost {
public:
    void print(std::string_view line) override;
    bool shot(const std::string& file) override;
    FrameFigures figures() const override { return {}; }
};

}  // namespace ondavel
