#pragma once

#include "app/script/script_host.h"

namespace ondavel {

class Drive;

// The scripted player's host: prints to the standard output and shoots the offscreen window.
class DriveHost final : public ScriptHost {
public:
    explicit DriveHost(Drive& drive) : _drive(drive) {}

    void print(std::string_view line) override;
    bool shot(const std::string& file) override;
    FrameFigures figures() const override;

private:
    Drive& _drive;
};

}  // namespace ondavel
